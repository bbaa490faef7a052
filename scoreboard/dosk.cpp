/*
 * Switches the display mode, puts it back at the end from the size the launcher saved, and splits
 * an open-file dialog's file name text into a folder and names. restoreSavedDisplayMode prefers
 * the size read at that moment and falls back to the DisplayReturn that readDisplayReturn took at
 * the start, so that call has to come first for the fallback to hold anything. A display left
 * switched is reported on standard error with xrandr commands for switching it back by hand.
 */
#include "scoreboard/dosk.h"

#include "platform/system/display_modes_service.h"
#include "platform/system/display_switch_mark.h"
#include "platform/system/screen_size_file.h"
#include "platform/system/x_display_loss.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace scoreboard {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char separatorOf(std::string_view folder)
{
    // The scan runs from the end, so the last separator decides: "C:\a/b" gives '/', and a folder
    // with none gives '/'.
    for (size_t i = folder.size(); i-- > 0;)
        if (isSeparator(folder[i]))
            return folder[i];
    return '/';
}

} // namespace

void SetDisplayMode(int16_t width, int16_t height)
{
    (void)plat::sys::displayModes().changeMode({ width, height });
}

std::optional<plat::sys::DisplaySize> readSavedDisplayMode()
{
    return plat::sys::readScreenSizeFile(plat::sys::screenSizeFilePath());
}

DisplayReturn readDisplayReturn() { return { readSavedDisplayMode(), plat::sys::displaySwitchUnrestored() }; }

bool restoreSavedDisplayMode(const DisplayReturn& known)
{
    std::optional<plat::sys::DisplaySize> saved = readSavedDisplayMode();
    if (!saved)
        saved = known.size;
    if (!saved) {
        if (known.switched && !plat::sys::xDisplayLost())
            std::fprintf(stderr,
                "ball: the size to put the display back to could not be read from %s; switch it back by hand: "
                "xrandr --output NAME --auto (NAME as xrandr lists it), or xrandr -s 0\n",
                plat::sys::screenSizeFilePath().c_str());
        return false;
    }
    SetDisplayMode(int16_t(saved->width), int16_t(saved->height));
    // The mark is cleared only when the screen reads back exactly the saved size; a refused mode
    // leaves it set.
    if (plat::sys::displayModes().screenSize() == *saved) {
        // Back where the launcher found it: its switch no longer needs the size kept.
        plat::sys::clearDisplaySwitchMark();
    } else if (!plat::sys::xDisplayLost()) {
        std::fprintf(stderr,
            "ball: the display could not be put back to %d x %d; switch it back by hand: xrandr -s %dx%d, "
            "or xrandr --output NAME --auto (NAME as xrandr lists it)\n",
            saved->width, saved->height, saved->width, saved->height);
    }
    return true;
}

FileSelection ParseMultiSelect(std::string_view spec)
{
    FileSelection selection;
    const size_t firstNul = spec.find('\0');
    // Counts as several files only when non-NUL text follows the first NUL; "/a/b.txt" followed by
    // a lone NUL is still one file.
    const bool several = firstNul != std::string_view::npos
        && spec.find_first_not_of('\0', firstNul) != std::string_view::npos;
    if (several) {
        selection.folder = std::string(spec.substr(0, firstNul));
        // The walk starts on the first NUL, which opens the first name. With "/d", NUL, "x", NUL,
        // "y", names gets "x" and "y"; a further trailing NUL adds an empty last name.
        for (char c : spec.substr(firstNul)) {
            if (c == '\0')
                selection.names.emplace_back();
            else
                selection.names.back() += c;
        }
    } else {
        // One file: its folder is everything up to the last separator before any NUL.
        const std::string_view path = spec.substr(0, firstNul);
        // The cut is searched in the text before any NUL, but folder and name are taken from the
        // whole spec, so trailing NULs stay on the name: "/d/f" plus a NUL gives folder "/d/" and
        // name "f" plus that NUL.
        size_t cut = path.size();
        while (cut > 0 && !isSeparator(path[cut - 1]))
            --cut;
        selection.folder = std::string(spec.substr(0, cut));
        selection.names.emplace_back(spec.substr(cut));
        if (cut == 0) {
            // A bare name lies in the folder the dialog was left in.
            std::error_code error;
            // If current_path fails it returns an empty path, and the folder then becomes "/"
            // through the separator step below.
            selection.folder = std::filesystem::current_path(error).string();
        }
    }
    // The separator added is the one the folder already uses, so "C:\dir" becomes "C:\dir\".
    if (selection.folder.empty() || !isSeparator(selection.folder.back()))
        selection.folder += separatorOf(selection.folder);
    return selection;
}

} // namespace scoreboard
