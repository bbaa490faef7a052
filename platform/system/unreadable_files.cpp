/*
 * Keeps one process-wide list of unreadable files behind one mutex. Each path is first turned into
 * an absolute, lexically normal key, so different spellings of one file match. Noting is
 * idempotent: a second note of the same file adds nothing and prints nothing.
 */
#include "platform/system/unreadable_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace plat::sys {

namespace {

// Pictures are read on a thread of their own: the list is shared.
std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<std::filesystem::path>& noted()
{
    static std::vector<std::filesystem::path> files;
    return files;
}

// One name for one file, however the path was spelt.
std::filesystem::path key(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If absolute() fails, the path as given is normalised instead, so "a/./b" and "a/b" still
    // match.
    return (error ? path : absolute).lexically_normal();
}

} // namespace

void noteUnreadableFile(const std::filesystem::path& path, int error)
{
    const std::filesystem::path file = key(path);
    {
        const std::lock_guard lock(guard());
        std::vector<std::filesystem::path>& files = noted();
        // Linear search. The list keeps the order in which files were noted, and unreadableFiles
        // returns that order.
        if (std::find(files.begin(), files.end(), file) != files.end())
            return;
        files.push_back(file);
    }
    // Printed after the lock is released, so the write to stderr does not hold up other threads.
    std::fprintf(stderr, "%s: %s cannot be read (%s); the program goes on without what it holds, and writes nothing over it\n",
        program_invocation_short_name, file.c_str(), std::strerror(error));
}

bool isNotedUnreadable(const std::filesystem::path& path)
{
    const std::filesystem::path file = key(path);
    const std::lock_guard lock(guard());
    const std::vector<std::filesystem::path>& files = noted();
    return std::find(files.begin(), files.end(), file) != files.end();
}

std::vector<std::filesystem::path> unreadableFiles()
{
    const std::lock_guard lock(guard());
    // Returns a copy taken under the lock.
    return noted();
}

} // namespace plat::sys
