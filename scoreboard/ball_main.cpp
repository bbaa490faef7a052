// The scoreboard program: the start-up screen, then the scoreboard.
#include "scoreboard/ball_program.h"

#include "dialogs/open_dialog.h"

#include "platform/backend/platform.h"
#include "platform/system/no_arguments.h"
#include "platform/system/program_folder.h"
#include "platform/window/end_signals.h"
#include "platform/window/loop_stalled.h"
#include "scoreboard/control_set.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (const std::optional<int> refused = plat::sys::refuseArguments(argc, argv, "ball"))
        return *refused;
    scoreboard::registerProgramControls();
    scoreboard::setSetupDialogOpener(dialogs::openDialog);
    scoreboard::setSetupDialogBindings(dialogs::dialogBindings());
    // Before the platform, and outliving it: its backends wait on the signals' pipe.
    plat::win::EndSignals endSignals;
    plat::backend::PlatformOptions options;
    options.programName = "ball";
    std::unique_ptr<plat::backend::Platform> platform;
    try {
        platform = plat::backend::Platform::start(options);
    } catch (const plat::backend::NoDisplay& noDisplay) {
        // A board nobody sees would hold the data folder: every launcher would find it running.
        std::fprintf(stderr, "ball: no display to show the board on (%s); it does not start\n", noDisplay.what());
        return 1;
    }
    // Only a board that can show itself makes its data folder.
    plat::sys::settleProgramFolder();
    plat::win::noteDataFolder(plat::sys::programFolder().string());
    // In the headless session nobody can answer a message box: what the start-up refuses is
    // told on standard error alone, and the program ends at once.
    const bool boxesAnswered = !platform->isHeadless();
    try {
        scoreboard::BallProgram program(scoreboard::systemStartupServices(boxesAnswered));
        program.takeEndSignals(platform->windows());
        if (!program.start())
            return program.refusedStartStatus();
        return platform->windows().run();
    } catch (const plat::win::LoopStalled& stalled) {
        // Headless, a box waits for an answer nobody can give.
        std::fprintf(stderr, "ball: %s\n", stalled.what());
        return 1;
    }
}
