/*
 * Maps settings-file lines of the form "key=value" onto the match state and writes date\config.db
 * back. Every read, whether from a file or from lines in memory, goes through readSettings. It
 * hands each usable line to SetSetting and so to the kSettingKeys table, where each entry converts
 * the text for its field. Saving remakes the date folder if it is gone and lets
 * keepHandWrittenSettings keep a backup when the rewrite would drop or change a line. Only then is
 * the file replaced with configDbLines. LoadKeyConfigDb repairs the four score keys after reading,
 * whatever the file held.
 */
#include "scoreboard/settings_store.h"
#include "scoreboard/default_files.h"
#include "scoreboard/display_routines.h"

#include "platform/system/conversions.h"
#include "platform/system/file_backup.h"
#include "platform/system/file_replace.h"
#include "platform/system/file_system.h"
#include "platform/system/program_folder.h"
#include "platform/system/text_reader.h"
#include "platform/system/unreadable_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace scoreboard {

namespace sys = plat::sys;

namespace {

// Integer: the number rounded half to even.
void setRounded(int16_t& field, std::string_view value)
{
    // A value that does not convert leaves the field as it was, yet the key still counts as known.
    if (auto number = sys::toInteger(value))
        field = *number;
}

// Integer: the whole part toward minus infinity.
void setWholePart(int16_t& field, std::string_view value)
{
    if (auto number = sys::integerPartAsInteger(value))
        field = *number;
}

// A period or overtime length: a length of no time at all, or below it, would leave the clock
// nothing to count, so it keeps the length there was.
void setLength(int16_t& field, std::string_view value)
{
    // With "0" or "-5" the field keeps its old length, while "600" is stored.
    if (auto number = sys::toInteger(value); number && *number > 0)
        field = *number;
}

// Any text that is not true text sets the option false, so a misspelt value switches it off.
void setOption(bool& field, std::string_view value) { field = sys::isTrueText(value); }

struct SettingKey {
    std::string_view key;
    void (*store)(MatchState& state, std::string_view value);
};

// The lookup is linear and exact, and the first entry with the key wins. The size 27 must change
// along with the entries.
const std::array<SettingKey, 27> kSettingKeys{{
    {"allname", [](MatchState& s, std::string_view v) { s.matchTitle = v; }},
    {"delalltime", [](MatchState& s, std::string_view v) { setLength(s.periodLength, v); }},
    {"alltime",
        [](MatchState& s, std::string_view v) {
            // readSettings and keepHandWrittenSettings never pass an empty value, so the defaults
            // here and for jstime are reached only by a direct SetSetting call.
            if (v.empty())
                s.clockSeconds = 720;
            else if (auto number = sys::toLong(v))
                s.clockSeconds = *number;
        }},
    {"zainame1", [](MatchState& s, std::string_view v) { s.refereeName1 = v; }},
    {"zainame2", [](MatchState& s, std::string_view v) { s.refereeName2 = v; }},
    {"zainame3", [](MatchState& s, std::string_view v) { s.refereeName3 = v; }},
    {"zainum", [](MatchState& s, std::string_view v) { setWholePart(s.refereeCount, v); }},
    {"jstime",
        [](MatchState& s, std::string_view v) {
            if (v.empty())
                s.overtimeLength = 300;
            else
                setLength(s.overtimeLength, v);
        }},
    {"makenum", [](MatchState& s, std::string_view v) { setRounded(s.periodNumber, v); }},
    {"ballname1", [](MatchState& s, std::string_view v) { s.teamNameA = v.empty() ? "篮球社团A队" : std::string(v); }},
    {"ballname2", [](MatchState& s, std::string_view v) { s.teamNameB = v.empty() ? "篮球社团B队" : std::string(v); }},
    {"bnum1", [](MatchState& s, std::string_view v) { setRounded(s.scoreA, v); }},
    {"bnum2", [](MatchState& s, std::string_view v) { setRounded(s.scoreB, v); }},
    {"starttime", [](MatchState& s, std::string_view v) { s.matchStartTime = v; }},
    {"pakey", [](MatchState&, std::string_view) {}},
    {"Aonkey", [](MatchState& s, std::string_view v) { setWholePart(s.keyAddA, v); }},
    {"Aoutkey", [](MatchState& s, std::string_view v) { setWholePart(s.keySubA, v); }},
    {"Bonkey", [](MatchState& s, std::string_view v) { setWholePart(s.keyAddB, v); }},
    {"Boutkey", [](MatchState& s, std::string_view v) { setWholePart(s.keySubB, v); }},
    {"gktime", [](MatchState& s, std::string_view v) { setWholePart(s.breakCountdown, v); }},
    {"playmp3name", [](MatchState& s, std::string_view v) { s.currentMp3 = v; }},
    {"sond10", [](MatchState& s, std::string_view v) { setOption(s.optTenSecondBeep, v); }},
    // Only a "True" counts here; anything else keeps the bell as it was.
    {"closesoud",
        [](MatchState& s, std::string_view v) {
            if (sys::isTrueText(v))
                s.optEndBell = true;
        }},
    {"ballnumsound", [](MatchState& s, std::string_view v) { setOption(s.optScoreSound, v); }},
    {"commnum",
        [](MatchState& s, std::string_view v) {
            // The command bar changes at once, whatever state is passed in.
            setOption(s.optScoreButtons, v);
            if (s.optScoreButtons)
                ShowCommandBar();
            else
                HideCommandBar();
        }},
    {"closemusic", [](MatchState& s, std::string_view v) { setOption(s.optStopMusicOnStart, v); }},
    {"numback", [](MatchState& s, std::string_view v) { setOption(s.optScoreBacklight, v); }},
}};

} // namespace

bool storeSetting(MatchState& state, std::string_view key, std::string_view value)
{
    for (const SettingKey& entry : kSettingKeys) {
        if (entry.key == key) {
            entry.store(state, value);
            return true;
        }
    }
    return false;
}

bool SetSetting(std::string_view key, std::string_view value) { return storeSetting(user(), key, value); }

bool keepHandWrittenSettings(
    const std::filesystem::path& file, const MatchState& state, const std::function<std::vector<std::string>(MatchState&)>& linesOf)
{
    // A line stays when the rewrite writes it again as it stands: its value, read as the reader
    // reads it, comes out the same. One of another key, a value the program refuses (a length of
    // 0) or writes in another form (012, &H20) is the operator's and would go.
    const auto kept = [&state, &linesOf](std::string_view line) {
        const size_t split = line.find('=');
        // A line without "=", or longer than any the program writes, counts as lost and so causes
        // a backup.
        if (split == std::string_view::npos || line.size() > kLongestSettingLine)
            return false;
        // The line is tested on a copy, so the caller's state never changes.
        MatchState written = state;
        // Example: with a period length of 600, "delalltime=480" stores 480 in the copy, linesOf
        // writes "delalltime=480", and the line is kept. "delalltime=0" leaves 600, is written
        // differently and is lost. An empty value is not stored and is kept only if the state
        // already writes that exact line.
        if (split + 1 < line.size() && !storeSetting(written, line.substr(0, split), line.substr(split + 1)))
            return false;
        const std::vector<std::string> lines = linesOf(written);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    return sys::keepWhatARewriteDrops(file, kept);
}

void readSettings(sys::TextReader& reader)
{
    while (std::optional<std::string> line = reader.readLine()) {
        // Overlong lines are dropped before the split, so a damaged line sets nothing.
        if (line->size() > kLongestSettingLine)
            continue;
        // Split at the first "=", so that a value may itself hold one (a match title "A=B").
        size_t split = line->find('=');
        // An empty value is skipped, so the field keeps what it had.
        if (split == std::string::npos || split + 1 == line->size())
            continue;
        // Unknown keys are ignored because the result of SetSetting is not used.
        SetSetting(std::string_view(*line).substr(0, split), std::string_view(*line).substr(split + 1));
    }
}

bool loadSettingsFile(const std::filesystem::path& path)
{
    // A missing file is made empty first, so the open below finds a file.
    if (!sys::pathExists(path))
        sys::replaceTextFile(path, {});
    std::optional<sys::TextReader> reader = sys::TextReader::open(path);
    // A failed open counts as failure only when the path is noted unreadable. Otherwise nothing is
    // read and the load still reports success.
    if (!reader)
        return !sys::isNotedUnreadable(path);
    readSettings(*reader);
    return true;
}

void readSettingsLines(const std::vector<std::string>& lines)
{
    sys::TextReader reader = sys::TextReader::fromLines(lines);
    readSettings(reader);
}

std::filesystem::path configDbPath() { return sys::programPath("date\\config.db"); }
std::filesystem::path keyConfigDbPath() { return sys::programPath("date\\keyconfig.db"); }
std::filesystem::path systemDbPath() { return sys::programPath("date\\system.db"); }

bool LoadConfigDb() { return loadSettingsFile(configDbPath()); }
bool LoadKeyConfigDb()
{
    const bool read = loadSettingsFile(keyConfigDbPath());
    // The keys are repaired even when the file could not be read, so afterwards the score keys are
    // always codes 1 to 254. The return value still tells whether the file was read.
    keepScoreKeysUsable(user());
    return read;
}

void keepScoreKeysUsable(MatchState& state)
{
    int16_t* keys[] = {&state.keyAddA, &state.keySubA, &state.keyAddB, &state.keySubB};
    // Index i pairs each key with kDefaultScoreKeys[i] in the order A +, A -, B +, B -. A keyAddA
    // of 0 or 300 becomes the first default, and a key already in range stays.
    for (size_t i = 0; i < std::size(keys); ++i)
        if (*keys[i] < 1 || *keys[i] > 254)
            *keys[i] = kDefaultScoreKeys[i];
}

std::vector<std::string> configDbLines(const MatchState& state)
{
    // Each key written here must also be in kSettingKeys. A line that storeSetting refuses is
    // never kept, so every save would back the file up.
    return {
        "allname=" + state.matchTitle,
        "delalltime=" + std::to_string(state.periodLength),
        "jstime=" + std::to_string(state.overtimeLength),
        "ballname1=" + state.teamNameA,
        "ballname2=" + state.teamNameB,
        "zainame1=" + state.refereeName1,
        "zainame2=" + state.refereeName2,
        "zainame3=" + state.refereeName3,
        "zainum=" + std::to_string(state.refereeCount),
    };
}

bool SaveConfigDb()
{
    // A date folder removed while the board runs is made again rather than losing the settings;
    // the data folder itself never is.
    if (!sys::folderExists(configDbPath().parent_path()))
        sys::makeFolder(configDbPath().parent_path());
    // The && keeps the file whole when the backup step fails, because the replace runs only after
    // it succeeds.
    return keepHandWrittenSettings(configDbPath(), user(), [](MatchState& state) { return configDbLines(state); })
        && sys::replaceTextFile(configDbPath(), configDbLines(user()));
}

bool saveSettings()
{
    if (SaveConfigDb())
        return true;
    // This is the same test as settingsNotSavedMessage, so the standard-error line and the message
    // to the operator give the same reason.
    if (sys::isNotedUnreadable(configDbPath()))
        std::fprintf(stderr, "ball: the match settings were not written: %s could not be read, and is left as it is\n", configDbPath().c_str());
    else
        std::fprintf(stderr, "ball: the match settings could not be written to %s\n", configDbPath().c_str());
    return false;
}

std::string_view settingsNotSavedMessage()
{
    return sys::isNotedUnreadable(configDbPath()) ? kSettingsUnreadMessage : kSettingsNotSavedMessage;
}

} // namespace scoreboard
