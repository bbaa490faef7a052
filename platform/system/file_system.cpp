#include "platform/system/file_system.h"
#include "platform/system/case_blind_names.h"
#include "platform/system/file_replace.h"
#include "platform/system/program_folder.h"
#include "platform/system/unreadable_files.h"

#include "platform/system/ansi_codec.h"
#include "platform/system/utf8.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace plat::sys {

namespace {

enum class Entries { Files, Folders, All };

std::vector<std::string> listEntries(const fs::path& folder, Entries wanted)
{
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code statusError;
        const bool isFolder = it->is_directory(statusError);
        const bool isFile = it->is_regular_file(statusError);
        if (wanted == Entries::All || (wanted == Entries::Folders ? isFolder : isFile))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Writes the bytes of the open file `fd` to `writer`.
bool copyBytes(int fd, TextWriter& writer)
{
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (!writer.writeBytes(std::string_view(buffer, size_t(got))))
            return false;
    }
}

} // namespace

bool pathExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool fileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folderExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool deleteFile(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error)) || throughLinkedDataSubfolder(path) || isNotedUnreadable(path))
        return false;
    return ::unlink(path.c_str()) == 0;
}

int openRegularFile(const fs::path& path, int flags, unsigned createMode, struct stat* info)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode_t(createMode));
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    if (info)
        *info = status;
    return fd;
}

bool copyFile(const fs::path& from, const fs::path& to, CopyMode mode)
{
    std::error_code error;
    if (!fs::is_regular_file(from, error))
        return false;
    if (pathsOneEntry(from, to))
        return mode == CopyMode::Overwrite;
    // No wait on a pipe put there since the check.
    const int fd = openRegularFile(from, O_RDONLY);
    if (fd < 0)
        return false;
    const auto write = [fd](TextWriter& writer) { return copyBytes(fd, writer); };
    const bool copied = mode == CopyMode::Overwrite ? replaceFile(to, write) : createFile(to, write);
    ::close(fd);
    return copied;
}

std::optional<std::string> readRemainingBytes(int fd, std::uintmax_t maxBytes)
{
    std::string bytes;
    // A regular file is held once at its size, not in a buffer grown to up to twice that.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= 0 && info.st_size > at && std::uintmax_t(info.st_size - at) <= maxBytes)
            bytes.reserve(size_t(info.st_size - at));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, size_t(got));
        // Grown while it is read.
        if (bytes.size() > maxBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
}

std::optional<std::string> readFileBytes(const fs::path& path, std::uintmax_t maxBytes)
{
    struct stat info {};
    const int fd = openRegularFile(path, O_RDONLY, 0, &info);
    // Missing, or no regular file: nothing is there that a write could lose. Anything else that
    // fails (no permission, a failing disk) leaves a file unknown, which no write may replace.
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR && errno != EINVAL)
            noteUnreadableFile(path, errno);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    if (std::uintmax_t(info.st_size) <= maxBytes) {
        bytes = readRemainingBytes(fd, maxBytes);
        if (!bytes && errno != EFBIG)
            noteUnreadableFile(path, errno);
    }
    ::close(fd);
    return bytes;
}

bool makeFolder(const fs::path& path)
{
    return !throughLinkedDataSubfolder(path) && !belowAGoneDataFolder(path) && ::mkdir(path.c_str(), 0777) == 0;
}

std::vector<std::string> listFiles(const fs::path& folder) { return listEntries(folder, Entries::Files); }
std::vector<std::string> listFolders(const fs::path& folder) { return listEntries(folder, Entries::Folders); }

std::string shownFileName(std::string_view bytes)
{
    std::string shown;
    while (true) {
        const size_t slash = bytes.find('/');
        const std::string_view part = bytes.substr(0, slash);
        bool utf8 = true;
        for (std::string_view rest = part; !rest.empty() && utf8;) {
            const size_t n = utf8SequenceLength(rest);
            utf8 = n != 0;
            rest.remove_prefix(n);
        }
        shown += utf8 ? std::string(part) : wellFormedUtf8(decodeAnsi(part));
        if (slash == std::string_view::npos)
            return shown;
        shown += '/';
        bytes.remove_prefix(slash + 1);
    }
}

namespace {

std::vector<std::string> shownOnce(const std::vector<std::string>& names)
{
    std::vector<std::string> shown;
    for (const std::string& name : names)
        if (std::string text = shownFileName(name); std::find(shown.begin(), shown.end(), text) == shown.end())
            shown.push_back(std::move(text));
    return shown;
}

// The size of a regular file (through a link), nothing for anything else.
std::optional<std::uintmax_t> regularFileSize(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return std::uintmax_t(info.st_size);
}

} // namespace

std::vector<std::string> listShownFiles(const fs::path& folder) { return shownOnce(listFiles(folder)); }
std::vector<std::string> listShownFolders(const fs::path& folder) { return shownOnce(listFolders(folder)); }

fs::path entryPath(const fs::path& folder, const std::string& shownName)
{
    const fs::path asShown = folder / shownName;
    const fs::path inCodePage = folder / encodeAnsi(shownName);
    const bool inCodePageThere = inCodePage != asShown && pathExists(inCodePage);
    if (pathExists(asShown)) {
        const bool emptyBesideAFullOne = inCodePageThere && regularFileSize(asShown) == 0u && regularFileSize(inCodePage) > 0u;
        if (!emptyBesideAFullOne)
            return asShown;
    }
    if (inCodePageThere)
        return inCodePage;
    // A byte without a character shows as U+FFFD, which no encoding takes back to that byte: the
    // entries are asked how they show, the first in the order of their bytes answering.
    for (const std::string& name : listEntries(folder, Entries::All))
        if (shownFileName(name) == shownName)
            return folder / name;
    // A name read from a file in the code page may hold bytes that are no text there: a new entry
    // keeps them, rather than the marks that stand for them.
    return wellFormedUtf8(shownName) == shownName ? asShown : inCodePage;
}

} // namespace plat::sys
