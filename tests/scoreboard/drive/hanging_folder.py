#!/usr/bin/python3
"""A folder on a disk that stops answering, for the tests of the built programs.

    hanging_folder.py BACKING MOUNTPOINT STOPPED

Mounts BACKING at MOUNTPOINT through FUSE and serves it as it is, one call at a time, until a file
named .stop-answering is made at the top of the folder: that call writes the file STOPPED (outside
the folder) and never returns, and so no call after it is ever taken up, as on a share whose
server went away. What waits for such a call can still be ended: the folder takes no flush at a
close (as many file systems take none), so a process that ends with files open there is not held
by them. Runs in the foreground until it is ended (which lets every waiting call fail); unmount
with fusermount -u -z MOUNTPOINT afterwards.
Needs python3-fusepy and fuse (scripts/setup.sh installs them).
"""
import errno
import os
import sys
import threading

# The source tree stays as it is: no __pycache__ beside the module it imports.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from failing_folder import FUSE, FuseOSError, PassthroughFolder  # noqa: E402


class HangingFolder(PassthroughFolder):
    def __init__(self, backing, stopped):
        super().__init__(backing)
        self.stopped = stopped

    def create(self, path, mode, fi=None):
        if path == '/.stop-answering':
            with open(self.stopped, 'w'):
                pass
            threading.Event().wait()
        return super().create(path, mode, fi)

    def flush(self, path, fh):
        raise FuseOSError(errno.ENOSYS)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    backing, mountpoint, stopped = sys.argv[1:]
    FUSE(HangingFolder(os.path.abspath(backing), os.path.abspath(stopped)), mountpoint, foreground=True, nothreads=True)
