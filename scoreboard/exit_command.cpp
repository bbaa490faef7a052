/*
 * Decides whether the program may end: while the clock runs the operator gets a notice and nothing
 * more; otherwise an OK to the question ends the program.
 */
#include "scoreboard/exit_command.h"

#include "scoreboard/dosk.h"

namespace scoreboard {

bool exitAllowed(ExitBoard& board)
{
    if (board.startButtonCaption() == kRunningCaption) {
        board.notice(kExitWhileRunningNotice);
        return false;
    }
    return board.confirm(kExitQuestion, "提示");
}

bool exitCommand(ExitBoard& board)
{
    if (!exitAllowed(board))
        return false;
    board.endProgram();
    return true;
}

// The display-restore result is dropped.
void restoreDisplayAtEnd(const DisplayReturn& known) { (void)restoreSavedDisplayMode(known); }

} // namespace scoreboard
