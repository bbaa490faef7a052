#include "platform/system/session_bus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace plat::sys {

namespace {

bool isSocket(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

void settleSessionBus()
{
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named && *named)
        return;
    // The bus of a systemd user session, which the libraries find there by themselves.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/' && isSocket(std::string(runtime) + "/bus"))
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
}

} // namespace plat::sys
