#pragma once
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace delivery {

// A process of the system as /proc shows it.
struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    char state = '?';
    std::string command;
};

// The text of one of a process's files in /proc; empty when the process has gone meanwhile (the
// read then fails, and the stream's buffer throws).
inline std::string processFileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    try {
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

inline std::vector<ProcessEntry> allProcesses()
{
    std::vector<ProcessEntry> processes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        ProcessEntry process;
        if (std::from_chars(name.data(), name.data() + name.size(), process.pid).ec != std::errc())
            continue;
        const std::string line = processFileText(entry.path() / "stat");
        // "pid (comm) state ppid ...": the command may hold spaces and parentheses.
        const size_t end = line.rfind(')');
        if (end == std::string::npos || line.size() < end + 4)
            continue;
        process.state = line[end + 2];
        process.parent = pid_t(std::stol(line.substr(end + 4)));
        process.command = processFileText(entry.path() / "cmdline");
        for (char& c : process.command)
            if (c == '\0')
                c = ' ';
        processes.push_back(std::move(process));
    }
    return processes;
}

// While it lives, this process adopts every descendant whose parent goes (a child subreaper), so
// that whatever the programs it started leave running, daemons included, stays in sight.
class AdoptedProcesses {
public:
    AdoptedProcesses() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~AdoptedProcesses() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    AdoptedProcesses(const AdoptedProcesses&) = delete;
    AdoptedProcesses& operator=(const AdoptedProcesses&) = delete;

    // The children of this process that still run, one line each, but those in `kept`; the ones
    // that ended meanwhile are reaped.
    static std::vector<std::string> stillRunning(const std::vector<pid_t>& kept = {})
    {
        std::vector<std::string> running;
        for (const ProcessEntry& process : allProcesses()) {
            if (process.parent != ::getpid() || std::find(kept.begin(), kept.end(), process.pid) != kept.end())
                continue;
            if (process.state == 'Z')
                ::waitpid(process.pid, nullptr, WNOHANG);
            else
                running.push_back(std::to_string(process.pid) + ": " + process.command);
        }
        return running;
    }
};

} // namespace delivery
