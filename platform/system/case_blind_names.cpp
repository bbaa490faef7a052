#include "platform/system/case_blind_names.h"

#include "platform/system/utf8.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <dirent.h>
#include <locale.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <wctype.h>

namespace plat::sys {

namespace fs = std::filesystem;

namespace {

// Letters fold as in Unicode's simple lower case, whatever the program's own locale.
char32_t folded(char32_t c)
{
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return utf8 ? char32_t(::towlower_l(wint_t(c), utf8)) : c;
}

bool listed(const fs::path& folder, std::string_view name)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (name == entry->d_name) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool there(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

bool sameNameButForCase(std::string_view a, std::string_view b)
{
    std::u32string x = decodeUtf8(a), y = decodeUtf8(b);
    if (x.size() != y.size())
        return false;
    return std::equal(x.begin(), x.end(), y.begin(), [](char32_t p, char32_t q) { return folded(p) == folded(q); });
}

bool namesOneEntry(const fs::path& folder, std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    if (!sameNameButForCase(a, b) || !there(folder / a) || !there(folder / b))
        return false;
    return !(listed(folder, a) && listed(folder, b));
}

bool pathsOneEntry(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    if (fs::equivalent(a, b, error))
        return true;
    // Name by name as they are given: a ".." after a link is not where it reads.
    const fs::path x = fs::absolute(a, error);
    if (error)
        return false;
    const fs::path y = fs::absolute(b, error);
    if (error)
        return false;
    fs::path folder;
    auto i = x.begin(), j = y.begin();
    for (; i != x.end() && j != y.end(); ++i, ++j) {
        if (*i != *j && !namesOneEntry(folder, i->native(), j->native()))
            return false;
        folder /= *i;
    }
    return i == x.end() && j == y.end();
}

bool respellEntry(const fs::path& folder, std::string_view from, std::string_view to)
{
    const fs::path target = folder / to;
    if (::rename((folder / from).c_str(), target.c_str()) == 0 && listed(folder, to))
        return true;
    // Taken as no change: through a name of its own, which a cut between the two steps leaves
    // beside the others, for the operator to find.
    const fs::path between = folder / (std::string(to) + ".renaming");
    if (there(between) || ::rename((folder / from).c_str(), between.c_str()) != 0)
        return false;
    if (::rename(between.c_str(), target.c_str()) == 0)
        return true;
    ::rename(between.c_str(), (folder / from).c_str());
    return false;
}

} // namespace plat::sys
