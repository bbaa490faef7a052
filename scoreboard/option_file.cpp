/*
 * Reads the eight option switches from the system file and applies them to the match state.
 * readOptionValues gathers up to eight raw lines, and applyOptionValues turns each one into a bool
 * through optionSwitch by its position. It also updates the command bar and the score backlight;
 * readOptionFile runs the two in that order.
 */
#include "scoreboard/option_file.h"
#include "scoreboard/default_files.h"
#include "scoreboard/display_routines.h"
#include "scoreboard/scoreboard_view.h"
#include "scoreboard/settings_store.h"

#include "platform/system/text_reader.h"
#include "platform/system/unreadable_files.h"

#include <optional>

namespace scoreboard {

namespace {

// These positions in kOptionKeys get extra handling: closemusic is read the other way round,
// commnum drives the command bar and numback the backlight.
constexpr size_t kStopMusicPosition = 5;
constexpr size_t kScoreButtonsPosition = 4;
constexpr size_t kBacklightPosition = 6;

} // namespace

bool& optionSwitch(MatchState& state, size_t position)
{
    switch (position) {
    case 0: return state.optTenSecondBeep;
    case 1: return state.optEndBell;
    case 2: return state.optScoreSound;
    case 3: return state.optScoreKeys;
    case 4: return state.optScoreButtons;
    case 5: return state.optStopMusicOnStart;
    case 6: return state.optScoreBacklight;
    // Position 7, and any number above it, lands on the video switch.
    default: return state.optCloseVideoOnStart;
    }
}

std::array<std::string, 8> readOptionValues()
{
    std::array<std::string, 8> values;
    std::optional<plat::sys::TextReader> reader = plat::sys::TextReader::open(systemDbPath());
    // One that is there but cannot be read: the switches of a first run.
    if (!reader && plat::sys::isNotedUnreadable(systemDbPath()))
        reader = plat::sys::TextReader::fromLines(defaultSystemLines());
    // With no file, all eight values stay empty, which applyOptionValues reads as on for every
    // switch except closemusic.
    if (!reader)
        return values;
    for (std::string& value : values) {
        std::optional<std::string> read = reader->readValue();
        if (!read)
            break;
        value = std::move(*read);
    }
    return values;
}

void applyOptionValues(const std::array<std::string, 8>& values)
{
    MatchState& state = user();
    for (size_t position = 0; position < values.size(); ++position) {
        const std::string key(kOptionKeys[position]);
        // The whole line is compared as it is, so "sond10=false" or "sond10=False " with a
        // trailing space still counts as on.
        optionSwitch(state, position) = position == kStopMusicPosition ? values[position] == key + "=True"
                                                                       : values[position] != key + "=False";
        if (position == kScoreButtonsPosition) {
            if (state.optScoreButtons)
                ShowCommandBar();
            else
                HideCommandBar();
        }
        // The view may be absent; the backlight is then left alone, though the switch is still
        // set.
        ScoreboardView* view = scoreboardView();
        if (view && position == kBacklightPosition)
            view->showScoreBacklight(state.optScoreBacklight);
    }
}

void readOptionFile() { applyOptionValues(readOptionValues()); }

} // namespace scoreboard
