#!/usr/bin/python3
"""A folder that ignores the case of names, as FAT and exFAT on a USB stick do:

    case_blind_folder.py SOURCE MOUNTPOINT

Mounts SOURCE at MOUNTPOINT (FUSE, in the foreground) and passes every operation through, a name
reaching the entry of SOURCE that differs from it only in case. A new entry keeps the spelling it
is made with; a rename gives the entry the new spelling, also over an entry of the same name in
another case, which it replaces. Each name has an inode number of its own, as in exfat-fuse. The
mount ends on SIGTERM, or with `fusermount -u` / `umount MOUNTPOINT`.
Exit status 3 when fusepy is missing, so that the test can skip with that reason.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
try:
    from failing_folder import FUSE, PassthroughFolder  # noqa: E402
except SystemExit:
    sys.exit(3)


class CaseBlindFolder(PassthroughFolder):
    def _path(self, path):
        """The entry of the source that `path` reaches: each part as it is, else the one that
        differs from it only in case, else (nothing there yet) the part as given."""
        real = self.source
        for part in [p for p in path.split('/') if p]:
            exact = os.path.join(real, part)
            if os.path.lexists(exact) or not os.path.isdir(real):
                real = exact
                continue
            folded = part.casefold()
            match = next((name for name in sorted(os.listdir(real)) if name.casefold() == folded), part)
            real = os.path.join(real, match)
        return real

    def rename(self, old, new):
        source = self._path(old)
        reached = self._path(new)
        spelled = os.path.join(os.path.dirname(reached), os.path.basename(new))
        if reached != spelled and os.path.lexists(reached) and not os.path.samefile(source, reached):
            # Another entry answers to the new name: it is replaced, the new spelling taken.
            os.rename(source, reached)
            source = reached
        os.rename(source, spelled)


def main():
    source, mountpoint = sys.argv[1], sys.argv[2]
    FUSE(CaseBlindFolder(source), mountpoint, foreground=True, nothreads=True, default_permissions=True)


if __name__ == '__main__':
    main()
