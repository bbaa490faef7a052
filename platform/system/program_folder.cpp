/*
 * Decides and answers where the programs' files live: executableFolder reads /proc/self/exe, and
 * programFolder prefers a non-empty BALL_HOME over it. settleProgramFolder must run first at
 * start-up: it fixes BALL_HOME (made absolute, or pointed at the per-user folder) and records the
 * data folder's device and inode. dataFolderGone and belowAGoneDataFolder compare against that
 * record, so before the settle both answer false. pathBelow turns backslash paths into paths under
 * a base, and throughLinkedDataSubfolder checks the folders between the data folder and a path's
 * last name for symbolic links.
 */
#include "platform/system/program_folder.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace plat::sys {

namespace fs = std::filesystem;

fs::path executableFolder()
{
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current folder is returned in place of the executable's
    // folder.
    if (error)
        return fs::current_path(error);
    return executable.parent_path();
}

fs::path programFolder()
{
    if (const char* home = std::getenv("BALL_HOME"); home && *home)
        return fs::path(home);
    return executableFolder();
}

namespace {

// The data folder as the start found it.
struct FolderIdentity {
    fs::path path;
    dev_t device = 0;
    ino_t inode = 0;
};
// Empty until noteTheDataFolder runs, and also empty when the data folder was no folder at that
// moment.
std::optional<FolderIdentity> g_dataFolderAtStart;

std::optional<FolderIdentity> identityOf(const fs::path& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderIdentity { folder, info.st_dev, info.st_ino };
}

void noteTheDataFolder() { g_dataFolderAtStart = identityOf(programFolder()); }

} // namespace

bool dataFolderGone()
{
    // A programFolder that no longer matches the recorded path is not judged against the recorded
    // identity.
    if (!g_dataFolderAtStart || g_dataFolderAtStart->path != programFolder())
        return false;
    const std::optional<FolderIdentity> now = identityOf(g_dataFolderAtStart->path);
    // Same path but another device or inode means another folder now stands there, as a bare mount
    // point does once a stick is pulled.
    return !now || now->device != g_dataFolderAtStart->device || now->inode != g_dataFolderAtStart->inode;
}

bool belowAGoneDataFolder(const fs::path& path)
{
    if (!g_dataFolderAtStart)
        return false;
    std::error_code error;
    fs::path folder = fs::absolute(g_dataFolderAtStart->path, error).lexically_normal();
    const fs::path target = fs::absolute(path, error).lexically_normal();
    // A path that ends in a separator has an empty last element; dropping it lets the mismatch
    // compare only real parts.
    if (folder.filename().empty())
        folder = folder.parent_path();
    const auto below = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    // The folder is a prefix of the target exactly when the mismatch reaches the folder's end:
    // /data against /data/date/x is below it, /data2/x is not.
    return below.first == folder.end() && dataFolderGone();
}

fs::path userDataHome()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data);
    fs::path home;
    // HOME counts only when absolute; then the password database, and "/" when neither gives an
    // absolute folder.
    if (const char* env = std::getenv("HOME"); env && *env == '/')
        home = env;
    else if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir == '/')
        home = entry->pw_dir;
    else
        home = "/";
    return home / ".local/share";
}

fs::path userDataFolder() { return userDataHome() / "scoreboard"; }

bool keepsItsOwnData(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / kOwnDataMarker, error) && ::access(folder.c_str(), W_OK) == 0;
}

void settleProgramFolder()
{
    // Past the file-size limit (ulimit -f) a write then fails with EFBIG, which the writers
    // report, instead of SIGXFSZ ending the program in the middle of a match.
    ::signal(SIGXFSZ, SIG_IGN);
    std::error_code error;
    if (const char* home = std::getenv("BALL_HOME"); home && *home) {
        fs::path given(home);
        if (given.is_relative()) {
            fs::path absolute = fs::absolute(given, error);
            if (!error)
                ::setenv("BALL_HOME", absolute.lexically_normal().c_str(), 1);
        }
        // A folder named that is not there yet is made, so the first run can lay out its files
        // and sounds in it rather than running without them.
        fs::create_directories(programFolder(), error);
        noteTheDataFolder();
        return;
    }
    if (!keepsItsOwnData(executableFolder())) {
        fs::path folder = userDataFolder();
        fs::create_directories(folder, error);
        ::setenv("BALL_HOME", folder.c_str(), 1);
    }
    noteTheDataFolder();
}

fs::path pathBelow(const fs::path& base, std::string_view backslashPath)
{
    std::string relative(backslashPath);
    for (char& c : relative) {
        if (c == '\\')
            c = '/';
    }
    size_t first = relative.find_first_not_of('/');
    // "\\date\\x" becomes "date/x"; a string of only separators empties, and base itself is
    // returned.
    relative.erase(0, first == std::string::npos ? relative.size() : first);
    return relative.empty() ? base : base / relative;
}

fs::path programPath(std::string_view backslashPath) { return pathBelow(programFolder(), backslashPath); }

bool throughLinkedDataSubfolder(const fs::path& path)
{
    std::error_code error;
    fs::path folder = fs::absolute(programFolder(), error).lexically_normal();
    const fs::path target = fs::absolute(path, error).lexically_normal();
    if (error)
        return false;
    if (folder.filename().empty())
        folder = folder.parent_path();
    const auto below = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (below.first != folder.end())
        return false;
    // Each folder between the data folder and the last name of the path.
    fs::path walked = folder;
    // Stops before the last part, so a link that is the file itself does not count: for
    // /data/date/sub/f.txt it checks /data/date, then /data/date/sub.
    for (auto part = below.second; part != target.end() && std::next(part) != target.end(); ++part) {
        walked /= *part;
        struct stat info {};
        if (::lstat(walked.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return true;
    }
    return false;
}

fs::path shippedPath(std::string_view backslashPath) { return pathBelow(executableFolder(), backslashPath); }

} // namespace plat::sys
