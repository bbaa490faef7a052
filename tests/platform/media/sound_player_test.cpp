/*
 * Tests SoundPlayer, which decodes WAV files into clips cached by path and plays them on an audio
 * device. soundsStarted counts clips the device has begun taking, and isPlaying turns false when a
 * clip ends or is stopped. Playback runs in real time, so the tests poll with waitFor rather than
 * checking at once. Two tests need SDL audio uninitialised in their process and skip otherwise.
 * One of them pins SDL to its disk driver, so the bytes the device got can be searched for each
 * clip's samples.
 */
#include "media_test_support.h"
#include "platform/media/sound_player.h"
#include "tests/support/scoped_env.h"
#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using namespace plat::media;
using media_test::soundFile;
using media_test::waitFor;

namespace {

using test_support::ScopedEnv;

bool contains(const std::vector<uint8_t>& haystack, const uint8_t* begin, const uint8_t* end)
{
    // True when the run [begin, end) occurs contiguously somewhere in haystack.
    return std::search(haystack.begin(), haystack.end(), begin, end) != haystack.end();
}

} // namespace

TEST(SoundPlayer, PlaysAShippedSound)
{
    SoundPlayer player;
    // play succeeds here with no open before it.
    ASSERT_TRUE(player.play(soundFile("2.wav")));
    EXPECT_TRUE(player.isPlaying());
    // The count rises when the device takes the first samples, not when play is called, hence the
    // wait.
    EXPECT_TRUE(waitFor([&] { return player.soundsStarted() == 1; })) << "the device took the first samples";
    EXPECT_TRUE(waitFor([&] { return !player.isPlaying(); })) << "a short sound ends by itself";
}

TEST(SoundPlayer, MissingOrBrokenFilesPlayNothing)
{
    media_test::ScratchDir dir;
    dir.write("broken.wav", "RIFF....WAVEjunk");
    SoundPlayer player;
    // The device is opened first, so a failed play can only come from the file.
    ASSERT_TRUE(player.open());
    // An empty name gives the scratch folder's path with a trailing separator: a folder, not a
    // sound.
    for (const auto& path : {soundFile("no-such-sound.wav"), dir.file("broken.wav"), dir.file("")}) {
        EXPECT_FALSE(player.play(path)) << path;
        EXPECT_FALSE(player.isPlaying()) << path;
    }
    // No clip reached the device, so the count stays at zero.
    EXPECT_EQ(player.soundsStarted(), 0u);
}

TEST(SoundPlayer, AMissingFileLeavesThePlayingSoundAlone)
{
    SoundPlayer player;
    // yes.wav lasts at least 1.2 s, so it is still playing when the next calls return.
    ASSERT_TRUE(player.play(soundFile("yes.wav")));
    EXPECT_FALSE(player.play(soundFile("no-such-sound.wav")));
    // A failed play leaves the sound already playing untouched.
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST(SoundPlayer, DecodesOnceAndAgainWhenTheFileChanges)
{
    media_test::ScratchDir dir;
    SoundPlayer player;
    ASSERT_TRUE(player.open());
    std::filesystem::copy_file(soundFile("2.wav"), dir.file("s.wav"));
    // clip decodes a path without playing it and returns a shared pointer to the cached result.
    auto first = player.clip(dir.file("s.wav"));
    ASSERT_NE(first, nullptr);
    // Same file, same pointer: the second call does not decode again.
    EXPECT_EQ(player.clip(dir.file("s.wav")), first) << "cached";

    std::filesystem::copy_file(soundFile("comm.wav"), dir.file("s.wav"),
                               std::filesystem::copy_options::overwrite_existing);
    // The overwritten file differs, so the cache decodes it anew; comm.wav is the longer sound,
    // hence more bytes.
    auto second = player.clip(dir.file("s.wav"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_GT(second->bytes.size(), first->bytes.size());

    std::filesystem::remove(dir.file("s.wav"));
    // play looks at the file again, so a clip cached for a removed file is not played.
    EXPECT_FALSE(player.play(dir.file("s.wav"))) << "a deleted file no longer plays from the cache";
}

TEST(SoundPlayer, PreloadsAFolder)
{
    SoundPlayer player;
    // Seven clips are expected, as many as the shipped-sound length test lists; a folder that does
    // not exist preloads none.
    EXPECT_EQ(player.preloadFolder(media_test::shippedSoundFolder()), 7);
    EXPECT_EQ(player.preloadFolder("/no/such/folder"), 0);
}

// The next two need the audio subsystem to themselves (ctest runs every test in its own process).
TEST(SoundPlayer, FallsBackToTheSilentDriverWhenNoDeviceOpens)
{
    // SDL picks the driver when audio starts, so a process where it already started cannot test
    // this.
    if (SDL_WasInit(SDL_INIT_AUDIO))
        GTEST_SKIP() << "audio already initialised in this process";
    // No driver by that name exists, so open can only succeed by turning to SDL's dummy driver.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SoundPlayer player;
    ASSERT_TRUE(player.open());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_TRUE(player.play(soundFile("2.wav")));
}

TEST(SoundPlayer, ASecondSoundCutsTheFirstOnTheDevice)
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        GTEST_SKIP() << "audio already initialised in this process";
    media_test::ScratchDir dir;
    // SDL's disk driver writes what it plays into the file SDL_DISKAUDIOFILE names, so the output
    // can be read back.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", dir.file("out.raw"));
    // The shared pointers keep both clips alive after the player's block ends.
    std::shared_ptr<const SoundClip> horn, click;
    {
        SoundPlayer player;
        ASSERT_TRUE(player.open());
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
        // These are the cached clips that play uses, so their bytes are what reaches the device.
        horn = player.clip(soundFile("yes.wav"));
        click = player.clip(soundFile("2.wav"));
        ASSERT_TRUE(horn && click);

        ASSERT_TRUE(player.play(soundFile("yes.wav")));
        // Waiting until the horn has started ensures part of it reaches the file before the click.
        ASSERT_TRUE(waitFor([&] { return player.soundsStarted() == 1; }));
        ASSERT_TRUE(player.play(soundFile("2.wav")));
        // The wait ends once the click has started and played out.
        ASSERT_TRUE(waitFor([&] { return player.soundsStarted() == 2 && !player.isPlaying(); }));
    }
    // The output is read only after the player was destroyed at the end of the block.
    std::ifstream in(dir.file("out.raw"), std::ios::binary);
    std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto& h = horn->bytes;
    const auto& c = click->bytes;
    // The first and last 2048 bytes of the horn stand for its start and its end.
    const size_t piece = 2048;
    EXPECT_TRUE(contains(written, h.data(), h.data() + piece)) << "the horn began";
    EXPECT_TRUE(contains(written, c.data(), c.data() + c.size())) << "the click played whole";
    // The horn's last piece never reaching the file shows the click replaced it rather than queued
    // behind it.
    EXPECT_FALSE(contains(written, h.data() + h.size() - piece, h.data() + h.size())) << "the horn was cut";
}

// Runs last: the shared player keeps the audio subsystem open for the rest of the process.
TEST(SoundPlayer, SharedPlayerServesPlaySound)
{
    // playSound goes through the shared player; a file that does not exist gives false.
    EXPECT_FALSE(playSound(soundFile("no-such-sound.wav")));
    EXPECT_TRUE(playSound(soundFile("timer.wav")));
    EXPECT_TRUE(SoundPlayer::shared().isPlaying());
}
