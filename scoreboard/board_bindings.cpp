/*
 * Gathers, under the form name "main", the routines that bind the board's controls and those of
 * each part its load makes, each wrapped by bindingOf. With this list the stored layout of that
 * form can be checked against every control the code binds before anything is shown.
 */
#include "scoreboard/board_bindings.h"
#include "scoreboard/board_form.h"
#include "scoreboard/command_bar.h"
#include "scoreboard/live_video.h"
#include "scoreboard/logo_chooser.h"
#include "scoreboard/main_clock_board.h"
#include "scoreboard/main_operation.h"
#include "scoreboard/menu_row.h"
#include "scoreboard/music_player.h"
#include "scoreboard/options_panel.h"
#include "scoreboard/record_view.h"

namespace scoreboard {

FormBindings boardBindings()
{
    return {
        "main",
        {
            &bindingOf<bindBoardControls>,
            &bindingOf<bindClockControls>,
            &bindingOf<bindMusicControls>,
            &bindingOf<bindOperationControls>,
            &bindingOf<bindCommandBarControls>,
            &bindingOf<bindMenuRowControls>,
            &bindingOf<bindRecordViewControls>,
            &bindingOf<bindOptionsPanelControls>,
            &bindingOf<bindLogoChooserControls>,
            &bindingOf<bindLiveVideoControls>,
        },
    };
}

} // namespace scoreboard
