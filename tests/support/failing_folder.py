#!/usr/bin/python3
"""A folder that fails on demand: failing_folder.py SOURCE MOUNTPOINT

Mounts SOURCE at MOUNTPOINT (FUSE, in the foreground) and passes every operation through,
except that while a file named `fail-reads` exists in the folder of the script's control
(SOURCE/../control), every read of a file returns EIO, as a failing USB stick does; and while a
file named `hold-writes` exists there, a write (the create of a file, a write into one) waits
until it is removed, the file `held` in the control folder saying that one waits, as on a disk
that stopped answering. The mount ends on SIGTERM, or with `fusermount -u` / `umount MOUNTPOINT`.
Exit status 3 when fusepy is missing, so that the test can skip with that reason.
"""
import errno
import os
import sys
import time

try:
    from fusepy import FUSE, FuseOSError, Operations
except ImportError:
    try:
        from fuse import FUSE, FuseOSError, Operations
    except ImportError:
        sys.exit(3)


class PassthroughFolder(Operations):
    """Serves the folder `source` as it is; the folders that fail on demand change a call or two."""

    def __init__(self, source):
        self.source = source

    def _path(self, path):
        return os.path.join(self.source, path.lstrip('/'))

    def getattr(self, path, fh=None):
        st = os.lstat(self._path(path))
        return {key: getattr(st, key) for key in (
            'st_mode', 'st_nlink', 'st_uid', 'st_gid', 'st_size', 'st_atime', 'st_mtime', 'st_ctime')}

    def access(self, path, mode):
        if not os.access(self._path(path), mode):
            raise FuseOSError(errno.EACCES)

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self._path(path))

    def readlink(self, path):
        return os.readlink(self._path(path))

    def statfs(self, path):
        st = os.statvfs(self._path(path))
        return {key: getattr(st, key) for key in (
            'f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree', 'f_files', 'f_flag', 'f_frsize',
            'f_namemax')}

    def mkdir(self, path, mode):
        os.mkdir(self._path(path), mode)

    def rmdir(self, path):
        os.rmdir(self._path(path))

    def unlink(self, path):
        os.unlink(self._path(path))

    def symlink(self, target, source):
        os.symlink(source, self._path(target))

    def rename(self, old, new):
        os.rename(self._path(old), self._path(new))

    def link(self, target, source):
        os.link(self._path(source), self._path(target))

    def chmod(self, path, mode):
        os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._path(path), uid, gid)

    def utimens(self, path, times=None):
        os.utime(self._path(path), times)

    def truncate(self, path, length, fh=None):
        os.truncate(self._path(path), length)

    def open(self, path, flags):
        return os.open(self._path(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self._path(path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, mode)

    def read(self, path, length, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        return os.read(fh, length)

    def write(self, path, data, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        return os.write(fh, data)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)
        return 0

    def release(self, path, fh):
        os.close(fh)
        return 0


class FailingFolder(PassthroughFolder):
    def __init__(self, source, control):
        super().__init__(source)
        self.control = control

    def read(self, path, length, offset, fh):
        if os.path.exists(os.path.join(self.control, 'fail-reads')):
            raise FuseOSError(errno.EIO)
        return super().read(path, length, offset, fh)

    def _wait_while_held(self):
        hold = os.path.join(self.control, 'hold-writes')
        if not os.path.exists(hold):
            return
        held = os.path.join(self.control, 'held')
        with open(held, 'w'):
            pass
        while os.path.exists(hold):
            time.sleep(0.02)
        os.unlink(held)

    def create(self, path, mode, fi=None):
        self._wait_while_held()
        return super().create(path, mode, fi)

    def write(self, path, data, offset, fh):
        self._wait_while_held()
        return super().write(path, data, offset, fh)


def main():
    source, mountpoint = sys.argv[1], sys.argv[2]
    control = os.path.join(os.path.dirname(os.path.abspath(source)), 'control')
    # direct_io: every read reaches this process, none is answered from the page cache.
    FUSE(FailingFolder(source, control), mountpoint, foreground=True, nothreads=True,
         default_permissions=True, direct_io=True)


if __name__ == '__main__':
    main()
