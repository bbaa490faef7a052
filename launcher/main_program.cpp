// The launcher: prepares the display and the clock font, then starts the scoreboard program.
#include "launcher/launcher_program.h"

#include "platform/backend/platform.h"
#include "platform/system/no_arguments.h"
#include "platform/system/program_folder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (const std::optional<int> refused = plat::sys::refuseArguments(argc, argv, "main"))
        return *refused;
    plat::backend::PlatformOptions options;
    options.programName = "main";
    options.fullscreen = false;
    std::unique_ptr<plat::backend::Platform> platform;
    try {
        platform = plat::backend::Platform::start(options);
    } catch (const plat::backend::NoDisplay& noDisplay) {
        // A board started here could not show itself either.
        std::fprintf(stderr, "main: no display to switch (%s); the board is not started\n", noDisplay.what());
        return 1;
    }
    // Only a launcher that can switch the display makes the data folder.
    plat::sys::settleProgramFolder();
    launcher::LauncherProgram program;
    if (!program.start())
        return 0;
    return platform->windows().run();
}
