// The ways back from 1024 x 768 by hand that the README and scoreboard(1) give, each tried on a
// real X server whose display was left switched.
#include "xorg_fixture.h"

#include "../support/test_environment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace xorg_test {
namespace {

namespace fs = std::filesystem;

std::string textOf(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of `text` from the line `first` up to the next line that starts with `next`.
std::vector<std::string> section(const std::string& text, const std::string& first, const std::string& next)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (inside && line.rfind(next, 0) == 0)
            break;
        if (inside)
            lines.push_back(line);
        inside = inside || line == first;
    }
    return lines;
}

std::string trimmed(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The xrandr commands of the README's section on a display left at 1024 x 768 (its code lines)
// and of the manual's notes (its bold commands).
std::vector<std::string> waysBackInTheDocs()
{
    std::vector<std::string> ways;
    for (const std::string& line : section(textOf(test_support::sourceTree() / "README.md"), "## If the display stays at 1024 x 768", "## "))
        if (line.rfind("    xrandr ", 0) == 0)
            ways.push_back(trimmed(line.substr(0, line.find('#'))));
    for (std::string line : section(textOf(test_support::sourceTree() / "docs/man/scoreboard.1"), ".SH NOTES", ".SH "))
        if (line.rfind(".B xrandr ", 0) == 0)
            ways.push_back(trimmed(std::regex_replace(line.substr(3), std::regex("\\\\-"), "-")));
    return ways;
}

// The command's arguments after "xrandr", for this server: its output for NAME, the size the
// display had for the example size.
std::vector<std::string> argumentsHere(const std::string& way, const std::string& recorded)
{
    std::vector<std::string> arguments;
    std::istringstream words(way);
    std::string word;
    words >> word; // xrandr
    while (words >> word) {
        if (word == "NAME")
            word = "DUMMY0";
        else if (std::regex_match(word, std::regex("\\d+x\\d+")))
            word = recorded;
        arguments.push_back(word);
    }
    return arguments;
}

class WaysBackOnXorg : public OnXorg {};

TEST_F(WaysBackOnXorg, EveryWayBackTheReadmeAndTheManualGivePutsTheScreenBack)
{
    const std::vector<std::string> ways = waysBackInTheDocs();
    ASSERT_GE(ways.size(), 2u) << "the README and scoreboard(1) give ways back";
    startServer(startingIn(XorgServer::k1280x1024));
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(session->setSize({ 1024, 768 }));
        ASSERT_EQ(session->currentSize(), (Size { 1024, 768 }));
        EXPECT_TRUE(session->xrandrDo(argumentsHere(way, "1280x1024"))) << session->xrandr();
        EXPECT_EQ(session->currentSize(), (Size { 1280, 1024 })) << "the screen is back at its own size";
    }
}

} // namespace
} // namespace xorg_test
