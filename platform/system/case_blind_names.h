#pragma once
#include <filesystem>
#include <string_view>

namespace plat::sys {

// Whether two names differ at most in the case of their letters ("0Lions.ini", "0lions.ini").
bool sameNameButForCase(std::string_view a, std::string_view b);

// Whether the names `a` and `b` in `folder` reach one and the same entry there: the same name, or
// names that differ only in case on a file system that ignores case (FAT and exFAT on a USB stick, a
// share from Windows), where both names are there but the folder lists only one entry for them.
// On such a folder the inode numbers cannot tell (FUSE drivers number each name of their own).
bool namesOneEntry(const std::filesystem::path& folder, std::string_view a, std::string_view b);

// Whether the paths `a` and `b` reach one and the same file or folder: the same inode, or paths
// whose names differ only in case, each such pair one entry of its folder as namesOneEntry tells
// ("MUSIC/t.mp3" and "music/T.MP3" on a USB stick). A copy of a file onto itself would replace
// the file by what is read from it while it is replaced.
bool pathsOneEntry(const std::filesystem::path& a, const std::filesystem::path& b);

// Gives the entry `from` of `folder` the spelling `to`, which differs from it only in case, on a
// file system that ignores case; a rename there to a name the entry already answers to may be
// taken as no change, so it goes through a hidden name of its own. False when it could not be
// renamed; the entry then keeps one of the two names.
bool respellEntry(const std::filesystem::path& folder, std::string_view from, std::string_view to);

} // namespace plat::sys
