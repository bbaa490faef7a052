#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace plat::sys {

// File statements on paths. Each returns false (or an empty list) on failure and never throws.

// Any entry of that name: file, folder or other.
bool pathExists(const std::filesystem::path& path);
bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);

// Deletes one file (not a folder). False when there is none, when it lies below a linked folder
// of the data folder (throughLinkedDataSubfolder), where nothing is deleted, or when it could not
// be read (isNotedUnreadable): what it holds is unknown.
bool deleteFile(const std::filesystem::path& path);

enum class CopyMode {
    Overwrite,     // replaces an existing target
    KeepExisting,  // fails when the target exists, leaving it untouched
};
// The copy is written as replaceFile writes: whole or not at all, never through a link at the
// target, under a temporary name until it is complete (so a copy cut short leaves only a
// temporary file that removeStaleTemporaryFiles knows). A copy onto the file itself (also under
// another case of its names on a stick that ignores case) touches nothing: true to overwrite it,
// false to keep it.
bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to, CopyMode mode);

// Opens a regular file with `flags` (O_CLOEXEC and O_NONBLOCK added, `createMode` for O_CREAT):
// never held up by a pipe of that name, and -1 for anything that is no regular file (a pipe, a
// device, a folder), as for a failed open (errno then as the open left it, else EINVAL).
// `info`, when given, gets the file's status at the open.
int openRegularFile(const std::filesystem::path& path, int flags, unsigned createMode = 0, struct stat* info = nullptr);

// The bytes of a regular file (through a link too); nothing when it is missing, unreadable, no
// regular file (a folder, a pipe, a device: never waited on) or larger than `maxBytes`. A file
// that is there but cannot be read is noted (unreadable_files.h): no write replaces it then.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = UINTMAX_MAX);
// What is left to read of an open file, to its end; nothing on a failed read or past `maxBytes`
// (errno EFBIG).
std::optional<std::string> readRemainingBytes(int fd, std::uintmax_t maxBytes = UINTMAX_MAX);

// Makes one folder; its parent must exist. False when anything of that name is already there, or
// when it would be made below a linked folder of the data folder, or in a data folder that has
// gone since the start (dataFolderGone).
bool makeFolder(const std::filesystem::path& path);

// Names (not paths) of the files, or of the folders, directly in `folder`, sorted by their
// UTF-8 bytes so that the order does not depend on the file system.
std::vector<std::string> listFiles(const std::filesystem::path& folder);
std::vector<std::string> listFolders(const std::filesystem::path& folder);

// A name or path on disk as it is shown: each part between slashes as it is when it is UTF-8,
// else read in the code page (GBK), as the text files are, a byte without a character there
// shown as U+FFFD. Always well-formed UTF-8.
std::string shownFileName(std::string_view bytes);
// The files, or the folders, of `folder` by the names they are shown under, each name once, in the
// order of listFiles: a folder filled from both systems may hold one name in UTF-8 and in the code
// page, which is one entry to the operator (entryPath says which of the two it is).
std::vector<std::string> listShownFiles(const std::filesystem::path& folder);
std::vector<std::string> listShownFolders(const std::filesystem::path& folder);
// The entry of `folder` that is shown as `shownName`: that name when there is one, else the one
// whose bytes are the name in the code page, else the first (by its bytes) of the entries shown
// so (names that differ only in bytes without a character show alike), else (nothing there) the
// name itself (in the code page when it holds the marks of bytes decodeAnsi could not read).
// Where the name is there in both spellings, an empty file yields to a file of the other spelling
// that holds something: it is what a board that did not look for the code-page name made beside a
// file copied from Windows.
std::filesystem::path entryPath(const std::filesystem::path& folder, const std::string& shownName);

} // namespace plat::sys
