/*
 * Runs programs on one X display in an environment of their own and drives that display through
 * the xrandr and xdotool commands. The constructor builds the environment once from the test's own
 * environment plus overrides, and `start` forks each program with it, logging to a file per child.
 * Processes forked here are kept in `m_children`; `ball` processes found through their `BALL_HOME`
 * are kept in `m_adopted`. `waitExit`, `end` and the destructor all update these two lists. `run`
 * is the single path to the shell commands: the xrandr and xdotool helpers build on it.
 */
#include "x_session.h"

#include "../support/dies_with_test.h"
#include "../support/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace xorg_test {

namespace fs = std::filesystem;

XSession::XSession(std::string display)
    : m_display(std::move(display))
{
    m_home = m_root / "home";
    fs::create_directories(m_home);
    fs::create_directories(m_root / "data");
    // The runtime folder is made private (mode 0700) just below.
    fs::create_directories(m_root / "run");
    ::chmod((m_root / "run").c_str(), 0700);
    // Each NAME=VALUE entry of the test's environment is copied; an entry without '=' is skipped.
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        size_t eq = entry.find('=');
        if (eq != std::string::npos)
            m_env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Set after the copy so these win over inherited values; `BALL_HOME` also marks the board of
    // this session for `scoreboards()`.
    m_env["DISPLAY"] = m_display;
    m_env["SDL_VIDEODRIVER"] = "x11";
    m_env["SDL_AUDIODRIVER"] = "dummy";
    m_env["BALL_HOME"] = m_home.string();
    m_env["XDG_DATA_HOME"] = (m_root / "data").string();
    m_env["XDG_RUNTIME_DIR"] = (m_root / "run").string();
    // Removed so values from the test's own environment never reach the children.
    m_env.erase("BALL_BACKEND");
    m_env.erase("XAUTHORITY");
}

XSession::~XSession()
{
    // `end` returns at once for a pid no longer running, so processes already reaped or gone cost
    // nothing here.
    for (pid_t pid : m_adopted)
        end(pid);
    for (pid_t pid : m_children)
        end(pid);
}

pid_t XSession::start(const fs::path& program, const std::map<std::string, std::optional<std::string>>& changes,
    const std::vector<std::string>& arguments)
{
    // A change with a value sets the variable; one with `nullopt` removes it from this child's
    // environment only.
    std::map<std::string, std::string> variables = m_env;
    for (const auto& change : changes) {
        if (change.second)
            variables[change.first] = *change.second;
        else
            variables.erase(change.first);
    }
    std::vector<std::string> env;
    for (const auto& variable : variables)
        env.push_back(variable.first + "=" + variable.second);
    // `envp` and `argv` point into the strings of `env` and `words`, which must stay unchanged
    // until `execve`.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv[0] is the bare file name, not the full path.
    std::vector<std::string> words { program.filename().string() };
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Numbered by the logs so far: the first start gives "ball-0.log", a later start of the same
    // program "ball-1.log".
    const fs::path logFile = m_root / (program.filename().string() + "-" + std::to_string(m_logs.size()) + ".log");
    const std::string log = logFile.string();
    // Taken before the fork so the child knows the test's pid, not its own.
    const pid_t test = ::getpid();
    pid_t pid = ::fork();
    // In the child, stdout and stderr append to the log; if `execve` fails, the child exits with
    // 127.
    if (pid == 0) {
        test_support::dieWithTheTest(test);
        int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    // A failed fork (-1) is returned without being tracked.
    if (pid > 0) {
        m_children.push_back(pid);
        m_logs[pid] = logFile;
    }
    return pid;
}

std::string XSession::output(pid_t pid) const
{
    // An unknown pid has no log and gives an empty string.
    auto log = m_logs.find(pid);
    if (log == m_logs.end())
        return {};
    std::ifstream in(log->second, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<int> XSession::waitExit(pid_t pid, std::chrono::milliseconds deadline)
{
    // Only a forked child can be reaped; an adopted process can only be seen to vanish, so it
    // reports 0 instead of its real status.
    const bool ours = std::find(m_children.begin(), m_children.end(), pid) != m_children.end();
    std::optional<int> status;
    test_support::waitUntil(
        [&] {
            if (!ours) {
                if (!isRunning(pid)) {
                    m_adopted.erase(std::remove(m_adopted.begin(), m_adopted.end(), pid), m_adopted.end());
                    status = 0;
                }
            } else if (int code = 0; ::waitpid(pid, &code, WNOHANG) == pid) {
                m_children.erase(std::find(m_children.begin(), m_children.end(), pid));
                // A child ended by a signal gives 128 plus the signal: SIGKILL (9) gives 137.
                status = WIFEXITED(code) ? WEXITSTATUS(code) : 128 + WTERMSIG(code);
            }
            return status.has_value();
        },
        deadline);
    return status;
}

bool XSession::isRunning(pid_t pid) const
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // The state follows the last ')', since the command name in parentheses may itself hold ')' or
    // spaces: in "123 (ball) S ...", line[close + 2] is 'S'; a zombie ('Z') counts as ended.
    size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

std::optional<pid_t> XSession::findScoreboard() const
{
    const std::vector<pid_t> running = scoreboards();
    if (running.empty())
        return std::nullopt;
    // The first match in /proc's listing order, which need not be the oldest.
    return running.front();
}

// Matches a process named "ball" whose environment holds exactly this session's `BALL_HOME`; those
// not started here are adopted so that `waitExit` and the destructor handle them.
std::vector<pid_t> XSession::scoreboards() const
{
    std::vector<pid_t> running;
    const std::string wanted = "BALL_HOME=" + m_home.string();
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit))
            continue;
        std::ifstream comm(entry.path() / "comm");
        std::string command;
        if (!std::getline(comm, command) || command != "ball")
            continue;
        std::ifstream environ(entry.path() / "environ", std::ios::binary);
        std::string variable;
        while (std::getline(environ, variable, '\0')) {
            if (variable != wanted)
                continue;
            const pid_t pid = pid_t(std::stol(name));
            if (isRunning(pid)) {
                // The const method still records adoptions, hence the cast.
                auto& adopted = const_cast<std::vector<pid_t>&>(m_adopted);
                if (std::find(m_children.begin(), m_children.end(), pid) == m_children.end()
                    && std::find(adopted.begin(), adopted.end(), pid) == adopted.end())
                    adopted.push_back(pid);
                running.push_back(pid);
            }
            // One matching variable settles this process.
            break;
        }
    }
    return running;
}

void XSession::end(pid_t pid)
{
    if (pid <= 0 || !isRunning(pid))
        return;
    ::kill(pid, SIGKILL);
    // Only its own children can be reaped; without the wait they would stay zombies.
    if (std::find(m_children.begin(), m_children.end(), pid) != m_children.end()) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        m_children.erase(std::find(m_children.begin(), m_children.end(), pid));
    }
}

std::string XSession::run(const std::vector<std::string>& command, int* status) const
{
    // Each word is single-quoted, with an inner quote written as '\'': it's becomes 'it'\''s'.
    std::string line = "env DISPLAY=" + m_display;
    for (const auto& part : command) {
        line += " '";
        for (char c : part)
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += "'";
    }
    line += " 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(line.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        // `pclose` gives the raw wait status, so callers compare with 0. If `popen` fails,
        // `*status` keeps the caller's value (-1 in this file).
        int code = ::pclose(pipe);
        if (status)
            *status = code;
    }
    return output;
}

std::string XSession::xrandr() const { return run({ "xrandr", "--current" }); }

Size XSession::currentSize() const
{
    std::smatch match;
    const std::string text = xrandr();
    // Reads the "current 1280 x 1024" of xrandr's Screen line; a default `Size` when it is absent.
    static const std::regex current("current (\\d+) x (\\d+)");
    if (!std::regex_search(text, match, current))
        return {};
    return { std::stoi(match[1]), std::stoi(match[2]) };
}

Picture XSession::picture() const
{
    test_support::ScreenPicture shown = test_support::screenPicture(m_display);
    return { { shown.width, shown.height }, std::move(shown.pixels) };
}

bool XSession::setSize(Size size) const
{
    int status = -1;
    run({ "xrandr", "-s", std::to_string(size.width) + "x" + std::to_string(size.height) }, &status);
    return status == 0;
}

bool XSession::xrandrDo(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command { "xrandr" };
    command.insert(command.end(), arguments.begin(), arguments.end());
    int status = -1;
    run(command, &status);
    return status == 0;
}

std::vector<std::string> XSession::windowTitles(pid_t pid) const
{
    std::vector<std::string> titles;
    std::istringstream ids(run({ "xdotool", "search", "--pid", std::to_string(pid) }));
    std::string id;
    while (ids >> id) {
        // Lines of the search output that are not window ids are skipped.
        if (!std::all_of(id.begin(), id.end(), ::isdigit))
            continue;
        int status = -1;
        std::string name = run({ "xdotool", "getwindowname", id }, &status);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        if (status == 0)
            titles.push_back(name);
    }
    return titles;
}

namespace {

// Lets a refused request be ignored instead of ending the program through Xlib's default handler.
int ignoreRefusal(Display*, XErrorEvent*) { return 0; }

} // namespace

bool XSession::requestClose(pid_t pid) const
{
    std::istringstream ids(run({ "xdotool", "search", "--pid", std::to_string(pid) }));
    Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return false;
    // A window the program destroys meanwhile refuses the request; that must not end the test.
    XSync(display, False);
    const auto previous = XSetErrorHandler(ignoreRefusal);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    bool sent = false;
    std::string id;
    while (ids >> id) {
        if (!std::all_of(id.begin(), id.end(), ::isdigit))
            continue;
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(std::stoul(id));
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        // The `WM_DELETE_WINDOW` protocol message asks the window's client to close it.
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event) != 0 || sent;
    }
    // Waits for the server's replies so that any refusals arrive while the ignoring handler is
    // still set.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    // True once any send succeeded, even if other windows refused it.
    return sent;
}

bool XSession::xdotool(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command { "xdotool" };
    command.insert(command.end(), arguments.begin(), arguments.end());
    int status = -1;
    run(command, &status);
    return status == 0;
}


} // namespace xorg_test
