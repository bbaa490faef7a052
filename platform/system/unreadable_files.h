#pragma once
#include <filesystem>
#include <vector>

namespace plat::sys {

// A file that is there but cannot be read (no read permission, a disk that fails its reads) holds
// what the program does not know: whatever the program would write in its place is its defaults,
// not the operator's data. readFileBytes notes each such file here and says so on standard
// error, once a file; every write that would replace a file (replaceFile, createFile, copyFile's
// target, TextWriter::open, the save in place), and deleteFile, then refuses a noted one for the
// rest of the run.
// An append, which replaces nothing, still adds to it.
void noteUnreadableFile(const std::filesystem::path& path, int error);
bool isNotedUnreadable(const std::filesystem::path& path);
// The files noted so far, in the order they were met.
std::vector<std::filesystem::path> unreadableFiles();

} // namespace plat::sys
