// What the board says on standard error when it runs without sound or cannot read its logo: one
// line of its own each time, and none of the libraries' lines (ALSA's "ALSA lib ...", libpng's
// "libpng error: ...").
#include "built_program.h"

#include "tests/support/test_environment.h"

namespace scoreboard::test {
namespace {

// The board started, the score-sound key F5 pressed twice.
constexpr const char* kTwoSounds = "wait 3100\nform main\nkey F5\nwait 300\nkey F5\nwait 300\n";

TEST_F(BuiltProgramTest, WithoutASoundDeviceTheBoardSaysSoOnceAndALSANothing)
{
    // ALSA with a configuration that knows no device: as on a machine without a sound card.
    const fs::path noCards = scratch("alsa.conf");
    writeBytes(noCards, "");
    const ProgramRun run = drive(environment().set("SDL_AUDIODRIVER", "alsa").set("ALSA_CONFIG_PATH", noCards.string()), kTwoSounds);
    EXPECT_TRUE(run.ended && run.status == 0);
    EXPECT_EQ(run.err, "ball-drive: no sound device could be opened; it runs without sound\n");
}

TEST_F(BuiltProgramTest, ALogoThatCannotBeReadIsSaidOnceAndTheDefaultShows)
{
    fs::create_directories(home() / "img");
    fs::copy_file(test_support::sourceTree() / "resources/test/bad-filter.png", home() / "img/logo.png");
    const ProgramRun run = drive("wait 3100\nform main\nshow mainlogo Visible\n");
    EXPECT_TRUE(run.ended && run.status == 0);
    EXPECT_EQ(run.err, "ball: the logo " + (home() / "img/logo.png").string() + " could not be read as a picture; the default logo is shown\n");
    EXPECT_EQ(run.out, "mainlogo.Visible=True\n");
}

} // namespace
} // namespace scoreboard::test
