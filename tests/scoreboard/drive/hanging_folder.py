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

from fusepy import FUSE, FuseOSError, Operations

STAT_KEYS = ('st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime', 'st_nlink', 'st_size', 'st_uid')
STATFS_KEYS = ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree', 'f_files', 'f_flag',
               'f_frsize', 'f_namemax')


class HangingFolder(Operations):
    def __init__(self, backing, stopped):
        self.backing = backing
        self.stopped = stopped

    def _path(self, path):
        return self.backing + path

    def getattr(self, path, fh=None):
        st = os.lstat(self._path(path))
        return {key: getattr(st, key) for key in STAT_KEYS}

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self._path(path))

    def readlink(self, path):
        return os.readlink(self._path(path))

    def statfs(self, path):
        st = os.statvfs(self._path(path))
        return {key: getattr(st, key) for key in STATFS_KEYS}

    def access(self, path, mode):
        if not os.access(self._path(path), mode):
            raise OSError(13, 'denied')

    def open(self, path, flags):
        return os.open(self._path(path), flags)

    def create(self, path, mode, fi=None):
        if path == '/.stop-answering':
            with open(self.stopped, 'w'):
                pass
            threading.Event().wait()
        return os.open(self._path(path), os.O_RDWR | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        os.truncate(self._path(path), length)

    def fsync(self, path, datasync, fh):
        os.fsync(fh)

    def flush(self, path, fh):
        raise FuseOSError(errno.ENOSYS)

    def release(self, path, fh):
        os.close(fh)

    def mkdir(self, path, mode):
        os.mkdir(self._path(path), mode)

    def rmdir(self, path):
        os.rmdir(self._path(path))

    def unlink(self, path):
        os.unlink(self._path(path))

    def rename(self, old, new):
        os.rename(self._path(old), self._path(new))

    def symlink(self, target, source):
        os.symlink(source, self._path(target))

    def chmod(self, path, mode):
        os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._path(path), uid, gid)

    def utimens(self, path, times=None):
        os.utime(self._path(path), times)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    backing, mountpoint, stopped = sys.argv[1:]
    FUSE(HangingFolder(os.path.abspath(backing), os.path.abspath(stopped)), mountpoint, foreground=True, nothreads=True)
