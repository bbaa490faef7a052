/*
 * Reads the two teams' roster files from the binlist folder and fills the scoreboard's roster
 * labels with them. LoadRosters first clears every roster label, so a shorter roster leaves no
 * names from an earlier one. It then builds each side's file path only from a team name that
 * passes teamNameFitsFileName, creates a missing file empty, parses both files with readTeamRoster
 * and afterPrefix, and hands each roster to showSide. The files are made and read even without a
 * board; only the showing needs one.
 */
#include "scoreboard/roster_loader.h"
#include "scoreboard/board_form.h"
#include "scoreboard/match_state.h"

#include "platform/forms/label.h"
#include "platform/system/file_replace.h"
#include "platform/system/file_system.h"
#include "platform/system/program_folder.h"
#include "platform/system/text_functions.h"
#include "platform/system/text_reader.h"

#include <optional>

namespace scoreboard {

namespace sys = plat::sys;

namespace {

constexpr std::string_view kCoachPrefix = "教练:";
constexpr std::string_view kLeaderPrefix = "领队:";
constexpr std::string_view kPlayerPrefix = "队员:";

// The text after a three-character prefix when the value starts with it and is longer than
// `minimumLength` characters.
std::optional<std::string> afterPrefix(const std::string& value, std::string_view prefix, size_t minimumLength)
{
    // With the player prefix and minimum 5, "队员:Li=7" is seven characters, so it passes, and
    // midText from the fourth character gives "Li=7". The bare prefix with nothing after it fails
    // the length test.
    if (sys::leftText(value, 3) != prefix || sys::textLength(value) <= minimumLength)
        return std::nullopt;
    return sys::midText(value, 4);
}

using Labels = plat::forms::ControlArray<plat::forms::Label>;

void setPlayerLabel(const Labels& labels, int index, const std::string& text, bool visible)
{
    labels[index].setCaption(text);
    labels[index].setVisible(visible);
}

void showSide(const TeamRoster& roster, const Labels& staff, int staffIndex, const Labels& names, const Labels& numbers)
{
    // Side A uses staff labels 0 and 1 and side B uses 2 and 3, with the coach at staffIndex and
    // the leader after it.
    staff[staffIndex].setCaption(roster.coach);
    staff[staffIndex + 1].setCaption(roster.leader);
    // Players beyond kRosterRows are not shown. Labels past the last player keep the empty, hidden
    // state LoadRosters gave them.
    for (size_t k = 0; k < roster.players.size() && k < size_t(kRosterRows); ++k) {
        setPlayerLabel(names, int(k), roster.players[k].name, true);
        setPlayerLabel(numbers, int(k), roster.players[k].number, true);
    }
}

} // namespace

std::filesystem::path teamsFolder() { return sys::programPath("binlist"); }

std::filesystem::path teamFilePath(std::string_view teamName)
{
    return sys::entryPath(teamsFolder(), std::string(teamName) + std::string(kTeamFileExtension));
}

bool teamNameFitsFileName(std::string_view name)
{
    // Rejects names made only of dots, such as "." or "..", which would name the folder itself or
    // its parent.
    if (name.empty() || name.find_first_not_of('.') == std::string_view::npos)
        return false;
    if (name.find_first_of("\\/:*?\"<>|") != std::string_view::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

TeamRoster readTeamRoster(const std::filesystem::path& file)
{
    TeamRoster roster;
    std::optional<sys::TextReader> reader = sys::TextReader::open(file);
    if (!reader)
        return roster;
    while (std::optional<std::string> value = reader->readValue()) {
        if (auto coach = afterPrefix(*value, kCoachPrefix, 3)) {
            roster.coach = *coach;
        } else if (auto leader = afterPrefix(*value, kLeaderPrefix, 3)) {
            roster.leader = *leader;
        } else if (auto player = afterPrefix(*value, kPlayerPrefix, 5)) {
            // The split is at the last "=" so a name may hold one: "A=B=10" gives name "A=B" and
            // number "10".
            const size_t split = player->rfind('=');
            if (split != std::string::npos)
                roster.players.push_back({player->substr(0, split), player->substr(split + 1)});
        }
    }
    return roster;
}

void LoadRosters()
{
    const BoardControls* board = boardControls();
    if (board) {
        for (int i = 0; i <= 3; ++i)
            board->bflab[i].setCaption("");
        for (int i = 0; i < kRosterRows; ++i)
            for (const Labels* labels : {&board->namelab1, &board->numlab1, &board->namelab2, &board->numlab2})
                setPlayerLabel(*labels, i, "", false);
    }
    MatchState& state = user();
    // A team whose name cannot be a file of binlist has no roster file: nothing is made or read
    // outside the folder.
    state.rosterFileA = teamNameFitsFileName(state.teamNameA) ? teamFilePath(state.teamNameA).string() : std::string();
    state.rosterFileB = teamNameFitsFileName(state.teamNameB) ? teamFilePath(state.teamNameB).string() : std::string();
    // Only a non-empty path gets a file, so a side whose name was refused makes no file anywhere.
    // The new file is empty and reads as a roster with no one in it.
    for (const std::string* file : {&state.rosterFileA, &state.rosterFileB})
        if (!file->empty() && !sys::fileExists(*file))
            sys::replaceTextFile(*file, {});
    const TeamRoster rosterA = readTeamRoster(state.rosterFileA);
    const TeamRoster rosterB = readTeamRoster(state.rosterFileB);
    // Without a board the files are still created and read, but nothing is shown.
    if (!board)
        return;
    showSide(rosterA, board->bflab, 0, board->namelab1, board->numlab1);
    showSide(rosterB, board->bflab, 2, board->namelab2, board->numlab2);
}

} // namespace scoreboard
