/*
 * Refuses a start with arguments: when argv holds any, prints the first one and a usage line to
 * standard error, then hands back exit status 2.
 */
#include "platform/system/no_arguments.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace plat::sys {

std::optional<int> refuseArguments(int argc, const char* const* argv, const char* program)
{
    if (argc < 2)
        return std::nullopt;
    const std::string started = argv[0] && *argv[0] ? std::filesystem::path(argv[0]).filename().string() : program;
    std::fprintf(stderr, "%s: it takes no arguments (\"%s\" given); it does not start\nusage: %s\n", program, argv[1], started.c_str());
    return 2;
}

} // namespace plat::sys
