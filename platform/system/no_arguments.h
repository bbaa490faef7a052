#pragma once
#include <optional>

namespace plat::sys {

// For a program that takes no arguments (ball, main): when it was given any, says so on standard
// error, the first of them named, with its usage line (under the name it was started by), and
// returns the status it ends with, 2, before it has switched or shown anything; nullopt when it
// was given none. `program` is the name its other lines go by.
std::optional<int> refuseArguments(int argc, const char* const* argv, const char* program);

} // namespace plat::sys
