/*
 * Fills the scoreboard's music list from a folder and matches the remembered current track against
 * what was listed. The folder sits in the program folder. Names are kept by the shared file
 * pattern, and the count label is updated last.
 */
#include "scoreboard/music_list_loader.h"
#include "scoreboard/board_form.h"
#include "scoreboard/match_state.h"

#include "controls/core/qel_label.h"
#include "platform/forms/file_filter.h"
#include "platform/forms/list_box.h"
#include "platform/system/file_system.h"
#include "platform/system/program_folder.h"

namespace scoreboard {

namespace sys = plat::sys;

std::filesystem::path musicFolderPath() { return sys::programPath("music"); }

bool isMusicFileName(std::string_view shownName) { return plat::forms::matchesPattern(shownName, kMusicFilePattern); }

void LoadMusicList(const std::filesystem::path& folder)
{
    // A missing folder is created and then lists nothing.
    if (!sys::folderExists(folder))
        sys::makeFolder(folder);
    const BoardControls* board = boardControls();
    // Without board controls nothing is listed and the count is 0, so the current track is
    // cleared.
    auto* list = board ? &board->mp3list : nullptr;
    if (list) {
        for (const std::string& shown : sys::listShownFiles(folder))
            if (isMusicFileName(shown))
                list->addItem(shown);
    }
    const int count = list ? list->listCount() : 0;
    std::string& current = user().currentMp3;
    // With no current track and, say, 3 entries, entry 0 becomes current and selected. If the
    // current track is not found, the loop changes nothing and it stays current.
    if (current.empty() && count >= 1) {
        current = list->list(0);
        list->setListIndex(0);
    } else if (!current.empty() && count >= 1) {
        for (int i = 0; i < count; ++i)
            if (list->list(i) == current) {
                list->setListIndex(i);
                break;
            }
    } else {
        current.clear();
    }
    if (board)
        board->mp3numlab.setCaption("共:" + std::to_string(count) + "首");
}

} // namespace scoreboard
