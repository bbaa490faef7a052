/*
 * Tests MediaPlayer through its URL, play state, controls, currentMedia and settings parts, using
 * test media files and real time. The fixture makes a player with silentAudio set, and its helpers
 * wait for a file's duration to become known, collect positions while playback runs, or poll for a
 * fixed span. The tests cover loading, playing to the end, pausing, seeking (before loading, while
 * paused and while playing), clamping, stopping, unloading, unplayable files and volume settings.
 * The last test checks mpegSamplesPerFrame on raw four-byte frame headers.
 */
#include "media_test_support.h"
#include "platform/media/media_player.h"
#include "platform/media/mpeg_frame_clipping.h"
#include "tests/support/temp_folder.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace plat::media;
using media_test::testFile;
using media_test::waitFor;
using namespace std::chrono_literals;

namespace {

// The length of tone.mp3 in seconds; the tests allow 0.06 s either way.
constexpr double kToneSeconds = 2.5;

class MediaPlayerTest : public ::testing::Test {
protected:
    // Each test gets a fresh player built with silentAudio set.
    MediaPlayer player{MediaPlayer::Options{.silentAudio = true}};

    // Loads a file and waits until its duration is known.
    void load(const std::string& path)
    {
        player.setURL(path);
        // A known duration greater than 0 is taken as the sign that the file has loaded.
        ASSERT_TRUE(waitFor([&] { return player.currentMedia.duration() > 0; })) << path;
    }

    // Keeps polling while the player plays; returns the positions seen.
    std::vector<double> positionsUntilStopped()
    {
        std::vector<double> seen;
        // The predicate returns true as soon as the player is not playing; until then each call
        // records the current position, so `seen` lists positions in the order they were read.
        bool stopped = waitFor([&] {
            if (player.playState() != PlayStatePlaying)
                return true;
            seen.push_back(player.controls.currentPosition());
            return false;
        });
        EXPECT_TRUE(stopped);
        return seen;
    }

    // A bounded stretch of real time in which the player is polled.
    void keepPolling(std::chrono::milliseconds span)
    {
        // The predicate never returns true, so waitFor runs for the whole span, calling poll each
        // time; its result is not needed.
        waitFor([&] { player.poll(); return false; }, span);
    }
};

} // namespace

TEST_F(MediaPlayerTest, NothingLoaded)
{
    EXPECT_EQ(player.URL(), "");
    EXPECT_EQ(player.playState(), PlayStateStopped);
    // With no file loaded, play and pause leave the player stopped at position 0.
    player.controls.play();
    player.controls.pause();
    EXPECT_EQ(player.playState(), PlayStateStopped);
    EXPECT_EQ(player.controls.currentPosition(), 0);
    EXPECT_EQ(player.controls.currentPositionString(), "00:00");
    EXPECT_EQ(player.currentMedia.name(), "");
    EXPECT_EQ(player.currentMedia.duration(), 0);
    EXPECT_EQ(player.currentMedia.durationString(), "00:00");
    EXPECT_TRUE(player.enableContextMenu());
    player.setEnableContextMenu(false);
    EXPECT_FALSE(player.enableContextMenu());
}

TEST_F(MediaPlayerTest, LoadingGivesTheFileStoppedAtItsStart)
{
    load(testFile("tone.mp3"));
    EXPECT_EQ(player.URL(), testFile("tone.mp3"));
    EXPECT_EQ(player.currentMedia.name(), "tone");
    EXPECT_EQ(player.playState(), PlayStateStopped);
    EXPECT_NEAR(player.currentMedia.duration(), kToneSeconds, 0.06);
    // 2.5 seconds is shown as "00:02", so the string drops the fraction of a second.
    EXPECT_EQ(player.currentMedia.durationString(), "00:02");
    EXPECT_EQ(player.controls.currentPosition(), 0);
}

// A file copied from a system of the GBK code page keeps its bytes on disk; its name is shown
// in the code page, as the music list shows it, in "正在播放--NAME".
TEST_F(MediaPlayerTest, TheNameOfAFileThatIsNotUtf8IsShownInTheCodePage)
{
    TempFolder folder("media-name-XXXXXX");
    const std::filesystem::path gbk = folder / "\xB1\xC8\xB7\xD6 gbk.mp3";
    std::filesystem::copy_file(testFile("tone.mp3"), gbk);
    load(gbk.string());
    EXPECT_EQ(player.currentMedia.name(), "比分 gbk");
    player.controls.play();
    EXPECT_EQ(player.playState(), PlayStatePlaying);
}

TEST_F(MediaPlayerTest, PlaysAnMp3ToItsEnd)
{
    load(testFile("tone.mp3"));
    player.controls.play();
    EXPECT_EQ(player.playState(), PlayStatePlaying);
    // Once one second has played, the position string reads "00:01".
    ASSERT_TRUE(waitFor([&] { return player.controls.currentPosition() >= 1.0; }));
    EXPECT_EQ(player.controls.currentPositionString(), "00:01");
    EXPECT_EQ(player.playState(), PlayStatePlaying);

    auto seen = positionsUntilStopped();
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(seen.back(), 2.0) << "the end came from the media, after its last second played";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(player.playState(), PlayStateStopped);
    // At the end of the media the position goes back to 0, while the URL and the duration are
    // kept.
    EXPECT_EQ(player.controls.currentPosition(), 0);
    EXPECT_EQ(player.controls.currentPositionString(), "00:00");
    EXPECT_NEAR(player.currentMedia.duration(), kToneSeconds, 0.06) << "duration kept after the end";
    EXPECT_EQ(player.URL(), testFile("tone.mp3"));

    player.controls.play();
    EXPECT_EQ(player.playState(), PlayStatePlaying) << "plays again from the start";
    ASSERT_TRUE(waitFor([&] { return player.controls.currentPosition() > 0; }));
    EXPECT_LT(player.controls.currentPosition(), 1.0);
}

// Break music as it comes off a stick (made by make_media.sh): whatever length the file gives,
// the end of its sound is told, until it is played again.
TEST_F(MediaPlayerTest, TheEndOfTheSoundIsToldWhateverLengthTheFileGave)
{
    for (const char* file : {"vbr-24khz.mp3", "vbr-cut.mp3", "vbr-damaged.mp3"}) {
        SCOPED_TRACE(file);
        load(testFile(file));
        EXPECT_FALSE(player.ended());
        // From the middle on: the end comes sooner.
        player.controls.setCurrentPosition(2.0);
        player.controls.play();
        positionsUntilStopped();
        // Reaching the end sets ended() without mediaFailed(), and the next play clears it.
        EXPECT_TRUE(player.ended());
        EXPECT_FALSE(player.mediaFailed());
        EXPECT_EQ(player.controls.currentPosition(), 0);
        player.controls.play();
        EXPECT_FALSE(player.ended()) << "played again";
    }
}

TEST_F(MediaPlayerTest, PlaysAWaveFileToItsEnd)
{
    load(testFile("tone.wav"));
    EXPECT_NEAR(player.currentMedia.duration(), 1.0, 0.02);
    player.controls.play();
    auto seen = positionsUntilStopped();
    EXPECT_EQ(player.playState(), PlayStateStopped);
    ASSERT_FALSE(seen.empty());
    // The last position read must be at least halfway through the one-second wave file.
    EXPECT_GE(seen.back(), 0.5);
}

TEST_F(MediaPlayerTest, PauseHoldsThePositionAndPlayResumes)
{
    load(testFile("tone.mp3"));
    player.controls.play();
    ASSERT_TRUE(waitFor([&] { return player.controls.currentPosition() >= 0.5; }));
    player.controls.pause();
    EXPECT_EQ(player.playState(), PlayStatePaused);
    // The position is read just after the pause; 300 ms of polling may move it by at most 0.05 s.
    double held = player.controls.currentPosition();
    keepPolling(300ms);
    EXPECT_EQ(player.playState(), PlayStatePaused);
    EXPECT_NEAR(player.controls.currentPosition(), held, 0.05);

    player.controls.play();
    EXPECT_EQ(player.playState(), PlayStatePlaying);
    auto seen = positionsUntilStopped();
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(seen.front(), held - 0.05) << "resumed where it was paused";
}

TEST_F(MediaPlayerTest, PauseOfALoadedFileLeavesItReadyToPlay)
{
    player.setURL(testFile("tone.mp3"));
    // Pause is called straight after setURL, without waiting for the duration; the player still
    // reports Paused at position 0.
    player.controls.pause();
    EXPECT_EQ(player.playState(), PlayStatePaused);
    keepPolling(200ms);
    EXPECT_EQ(player.playState(), PlayStatePaused);
    EXPECT_EQ(player.controls.currentPosition(), 0);
}

TEST_F(MediaPlayerTest, SeekWhilePaused)
{
    load(testFile("tone.mp3"));
    player.controls.pause();
    player.controls.setCurrentPosition(1.5);
    // The target is reported at once, before the seek has finished.
    EXPECT_EQ(player.controls.currentPosition(), 1.5) << "the sought position while the seek runs";
    EXPECT_EQ(player.controls.currentPositionString(), "00:01");
    keepPolling(200ms);
    EXPECT_NEAR(player.controls.currentPosition(), 1.5, 0.03);
    EXPECT_EQ(player.playState(), PlayStatePaused);

    player.controls.play();
    auto seen = positionsUntilStopped();
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(seen.front(), 1.45);
    EXPECT_EQ(player.playState(), PlayStateStopped);
}

TEST_F(MediaPlayerTest, SeekBeforeTheFileIsReadyIsKept)
{
    player.setURL(testFile("tone.mp3"));
    // The seek is made before the duration is known; once loading ends and the player has been
    // polled, the position is still near 2.0.
    player.controls.setCurrentPosition(2.0);
    EXPECT_EQ(player.controls.currentPosition(), 2.0);
    ASSERT_TRUE(waitFor([&] { return player.currentMedia.duration() > 0; }));
    keepPolling(200ms);
    EXPECT_NEAR(player.controls.currentPosition(), 2.0, 0.03);
}

TEST_F(MediaPlayerTest, SeekWhilePlaying)
{
    load(testFile("tone.mp3"));
    player.controls.play();
    ASSERT_TRUE(waitFor([&] { return player.controls.currentPosition() >= 0.2; }));
    // The seek may be done before the position is read back: playback then moves it on by at
    // most the time the two calls took (and a seek lands on a sample: within a millisecond).
    const auto asked = std::chrono::steady_clock::now();
    player.controls.setCurrentPosition(2.0);
    const double readBack = player.controls.currentPosition();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - asked;
    constexpr double kSample = 0.001;
    EXPECT_GE(readBack, 2.0 - kSample);
    // For example, if the two calls took 4 ms, the position read back must lie between 1.999 and
    // 2.005.
    EXPECT_LE(readBack, 2.0 + took.count() + kSample);
    auto seen = positionsUntilStopped();
    ASSERT_FALSE(seen.empty());
    // Even the smallest position seen after the seek must be near 2.0, so no position from before
    // the seek is reported.
    EXPECT_GE(*std::min_element(seen.begin(), seen.end()), 1.95) << "no stale position after the seek";
    EXPECT_EQ(player.playState(), PlayStateStopped);
}

TEST_F(MediaPlayerTest, SoughtPositionsAreClampedToTheMedia)
{
    load(testFile("tone.mp3"));
    player.controls.pause();
    struct Case {
        double asked;
        double expected;
    };
    // The duration is read once, when the list is built before the loop: -4 is clamped to 0, 99 to
    // the duration, and 1 is kept.
    for (auto c : {Case{-4, 0}, Case{99, player.currentMedia.duration()}, Case{1, 1}}) {
        player.controls.setCurrentPosition(c.asked);
        EXPECT_DOUBLE_EQ(player.controls.currentPosition(), c.expected) << c.asked;
    }
}

TEST_F(MediaPlayerTest, StopGoesBackToTheStart)
{
    load(testFile("tone.mp3"));
    player.controls.play();
    ASSERT_TRUE(waitFor([&] { return player.controls.currentPosition() >= 0.5; }));
    player.controls.stop();
    EXPECT_EQ(player.playState(), PlayStateStopped);
    EXPECT_EQ(player.controls.currentPosition(), 0);
    // Polling after the stop must not move the position away from 0.
    keepPolling(100ms);
    EXPECT_EQ(player.controls.currentPosition(), 0);
    player.controls.play();
    ASSERT_TRUE(waitFor([&] { return player.controls.currentPosition() > 0; }));
    EXPECT_LT(player.controls.currentPosition(), 0.5);
}

TEST_F(MediaPlayerTest, UnloadingWhilePlaying)
{
    load(testFile("tone.mp3"));
    player.controls.play();
    // An empty URL unloads the file even while it is playing, and every shown value returns to its
    // empty form.
    player.setURL("");
    EXPECT_EQ(player.URL(), "");
    EXPECT_EQ(player.playState(), PlayStateStopped);
    EXPECT_EQ(player.currentMedia.name(), "");
    EXPECT_EQ(player.currentMedia.durationString(), "00:00");
    EXPECT_EQ(player.controls.currentPositionString(), "00:00");
}

TEST_F(MediaPlayerTest, UnplayableFilesStayStopped)
{
    media_test::ScratchDir dir;
    // 4096 bytes of one repeated value are not a decodable file.
    dir.write("noise.mp3", std::string(4096, '\x5A'));
    for (const auto& path : {testFile("no-such-file.mp3"), dir.file("noise.mp3")}) {
        player.setURL(path);
        // The URL reads back as written even when the file cannot be played.
        EXPECT_EQ(player.URL(), path) << "reading gives the path written";
        player.controls.play();
        EXPECT_TRUE(waitFor([&] { return player.playState() == PlayStateStopped; })) << path;
        keepPolling(100ms);
        EXPECT_EQ(player.playState(), PlayStateStopped) << path;
        EXPECT_EQ(player.currentMedia.duration(), 0) << path;
    }
}

TEST_F(MediaPlayerTest, VolumeAndMute)
{
    struct Case {
        int set;
        int read;
    };
    // Volumes are clamped to 0 to 100 (-5 gives 0 and 150 gives 100), both with and without a file
    // loaded; the default is 50.
    const Case cases[] = {{37, 37}, {0, 0}, {100, 100}, {-5, 0}, {150, 100}, {64, 64}};
    EXPECT_EQ(player.settings.volume(), 50);
    for (bool loaded : {false, true}) {
        if (loaded)
            load(testFile("tone.mp3"));
        for (const auto& c : cases) {
            player.settings.setVolume(c.set);
            EXPECT_EQ(player.settings.volume(), c.read) << c.set << (loaded ? " loaded" : "");
        }
        player.settings.setMute(true);
        EXPECT_TRUE(player.settings.mute());
        player.settings.setMute(false);
        EXPECT_FALSE(player.settings.mute());
    }
    player.settings.setVolume(20);
    player.settings.setMute(true);
    load(testFile("tone.wav"));
    EXPECT_EQ(player.settings.volume(), 20) << "kept for the next file";
    EXPECT_TRUE(player.settings.mute());
    player.controls.play();
    EXPECT_EQ(player.playState(), PlayStatePlaying) << "muted still plays";
    // Waits for the muted playback to end, so the test does not finish while the player is still
    // playing.
    positionsUntilStopped();
}

// The samples of an MPEG audio frame, read from its header: the version and layer bits.
TEST(MpegFrameHeader, SamplesPerFrameByVersionAndLayer)
{
    struct Case {
        unsigned char header[4];
        unsigned samples;
    };
    const Case cases[] = {
        { { 0xFF, 0xFB, 0x90, 0x64 }, 1152 }, // MPEG-1 layer III, 44.1 kHz
        { { 0xFF, 0xF3, 0x90, 0x64 }, 576 },  // MPEG-2 layer III, 22.05 kHz
        { { 0xFF, 0xE3, 0x90, 0x64 }, 576 },  // MPEG-2.5 layer III, 11.025 kHz
        { { 0xFF, 0xFD, 0x90, 0x64 }, 1152 }, // MPEG-1 layer II
        { { 0xFF, 0xF5, 0x90, 0x64 }, 1152 }, // MPEG-2 layer II
        { { 0xFF, 0xFF, 0x90, 0x64 }, 384 },  // MPEG-1 layer I
        { { 0xFF, 0xEB, 0x90, 0x64 }, 0 },    // reserved version
        { { 0xFF, 0xF9, 0x90, 0x64 }, 0 },    // reserved layer
        { { 0xFE, 0xFB, 0x90, 0x64 }, 0 },    // no frame sync
        { { 'I', 'D', '3', 0x04 }, 0 },       // a tag, not a frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(mpegSamplesPerFrame(c.header), c.samples) << std::hex << int(c.header[0]) << ' ' << int(c.header[1]);
}
