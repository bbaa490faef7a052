// The music player on the scoreboard's own media player, playing a real MP3. GStreamer plays in
// real time: its progress is waited for by bounded polling; the player's ticks come from the
// virtual clock.
#include "board_fixture.h"

#include "scoreboard/music_player.h"

#include "controls/core/qel_check.h"
#include "controls/core/qel_label.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/timer.h"
#include "platform/media/alpha_image.h"
#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

namespace scoreboard::test {
namespace {

// The media player plays in real time.
template<class Condition>
bool waitFor(Condition condition)
{
    return test_support::waitUntil(condition, test_support::kGenerousDeadline, std::chrono::milliseconds(2));
}

class MusicPlayerMediaTest : public BoardTest {
protected:
    void SetUp() override
    {
        // No sound card needed: the player plays into a silent sink at real pace.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        BoardTest::SetUp();
        std::filesystem::create_directories(path("music"));
        std::filesystem::copy_file(test_support::sourceTree() / "resources/test/tone.mp3", path("music/tone.mp3"));
        loadBoard();
        board->show();
        control<plat::forms::Control>("frameplay").setVisible(true);
        control<plat::forms::Control>("frameplay").zOrder(0);
        session->settle();
    }
    plat::media::MediaPlayer& wplay() { return board->wplay(); }
    std::string caption() { return control<plat::forms::Label>("playlab").caption(); }
    std::string timeText() { return control<qel::qelLabel>("qelmp3").Caption(); }
};

TEST_F(MusicPlayerMediaTest, TheTonePlaysToItsLastSecondAndTheListEnds)
{
    ASSERT_NE(board->music(), nullptr);
    EXPECT_EQ(user().currentMp3, "tone.mp3");
    clickOn(control<plat::media::AlphaImage>("a1", 1));
    EXPECT_EQ(wplay().playState(), plat::media::PlayStatePlaying);
    EXPECT_EQ(wplay().URL(), path("music/tone.mp3").string());
    EXPECT_EQ(caption(), "正在播放--tone");
    ASSERT_TRUE(waitFor([&] { return wplay().currentMedia.duration() > 0; }));
    const double length = wplay().currentMedia.duration();
    board->mp();
    EXPECT_EQ(timeText().substr(5), "/" + wplay().currentMedia.durationString());

    // Paused, the place holds; play goes on from it.
    ASSERT_TRUE(waitFor([&] { return wplay().controls.currentPosition() > 0.1; }));
    clickOn(control<plat::media::AlphaImage>("a1", 2));
    EXPECT_EQ(wplay().playState(), plat::media::PlayStatePaused);
    EXPECT_EQ(caption(), "暂停播放--tone");
    const double held = wplay().controls.currentPosition();
    clickOn(control<plat::media::AlphaImage>("a1", 1));
    EXPECT_EQ(wplay().playState(), plat::media::PlayStatePlaying);
    EXPECT_GE(wplay().controls.currentPosition(), held - 0.05);

    // The tick in the last second moves on: there is no next track, so the music stops.
    ASSERT_TRUE(waitFor([&] { return wplay().controls.currentPosition() >= std::max(length - 1, 0.2); }));
    ASSERT_EQ(wplay().playState(), plat::media::PlayStatePlaying);
    session->advance(1000);
    EXPECT_EQ(wplay().URL(), "");
    EXPECT_EQ(wplay().playState(), plat::media::PlayStateStopped);
    EXPECT_EQ(user().currentMp3, "");
    EXPECT_EQ(caption(), "篮球比赛播放器");
    EXPECT_EQ(timeText(), "00:00/00:00");
}

// Break music as it comes off a stick, made by make_media.sh: a whole variable-rate track whose
// length its header gives, the same cut short in the middle of a frame, the same with its middle
// overwritten, and files that hold no sound. No progress tick comes while a track plays, so none
// lands in its last second: each track moves on at the first tick after it ended or failed; one
// that does not play is told; after the last the music stops, once.
TEST_F(MusicPlayerMediaTest, EachTrackMovesOnAtTheTickAfterItEndsWhateverItsLengthOrDamage)
{
    const struct {
        const char* file;
        const char* made; // the file of resources/test it is a copy of; none: an empty file
    } rows[] = {
        {"1 whole.mp3", "vbr-24khz.mp3"},
        {"2 cut.mp3", "vbr-cut.mp3"},
        {"3 not music.mp3", "not-music.mp3"},
        {"4 damaged.mp3", "vbr-damaged.mp3"},
        {"5 empty.mp3", nullptr},
    };
    std::filesystem::remove(path("music/tone.mp3"));
    for (const auto& row : rows) {
        if (row.made)
            std::filesystem::copy_file(test_support::sourceTree() / "resources/test" / row.made, path("music") / row.file);
        else
            writeBytes(path("music") / row.file, "");
    }
    user().currentMp3.clear();
    board->mp3new();
    ASSERT_EQ(control<plat::forms::ListBox>("mp3list").listCount(), int(std::size(rows)));
    ASSERT_EQ(user().currentMp3, rows[0].file);
    clickOn(control<plat::media::AlphaImage>("a1", 1));
    // Each round: the track playing, its end or failure waited for in real time (GStreamer
    // plays and tells in its own time), then one tick of the virtual clock.
    std::vector<std::string> played, told;
    for (size_t round = 0; round < 2 * std::size(rows) && !user().currentMp3.empty(); ++round) {
        played.push_back(user().currentMp3);
        EXPECT_EQ(caption(), "正在播放--" + std::filesystem::path(user().currentMp3).stem().string());
        ASSERT_TRUE(waitFor([&] { return wplay().playState() != plat::media::PlayStatePlaying; }));
        user().noticeText.clear();
        session->advance(1000);
        if (!user().noticeText.empty())
            told.push_back(user().noticeText);
    }
    // A file that does not play is passed over at the tick that reached it, or at the next when
    // GStreamer tells of it later: each track that plays has one round.
    std::erase_if(played, [](const std::string& file) { return file == "3 not music.mp3" || file == "5 empty.mp3"; });
    EXPECT_EQ(played, (std::vector<std::string>{"1 whole.mp3", "2 cut.mp3", "4 damaged.mp3"})) << "one tick after each end";
    EXPECT_EQ(told, (std::vector<std::string>{"无法播放该音乐文件--3 not music.mp3", "无法播放该音乐文件--5 empty.mp3"}));
    EXPECT_EQ(user().currentMp3, "");
    EXPECT_EQ(wplay().URL(), "");
    EXPECT_EQ(caption(), "篮球比赛播放器");
    EXPECT_FALSE(control<plat::forms::Timer>("Timer5").enabled());
    session->advance(3000);
    EXPECT_EQ(wplay().URL(), "") << "the list does not start again";
    EXPECT_EQ(user().currentMp3, "");
}

TEST_F(MusicPlayerMediaTest, VolumeAndMuteReachThePlayer)
{
    auto& bar = control<plat::forms::Label>("mvul");
    const plat::gfx::Rect r = session->windows().screenRect(bar.hwnd());
    session->click(r.left + int((bar.width() - 45) / 15), r.top + r.height() / 2);
    session->settle();
    EXPECT_EQ(wplay().settings.volume(), 100);
    clickOn(control<qel::qelCheck>("mute1"));
    EXPECT_TRUE(wplay().settings.mute());
}

TEST_F(MusicPlayerMediaTest, ThePublicProceduresReloadTheListAndPlayTheChosenTrack)
{
    std::filesystem::copy_file(path("music/tone.mp3"), path("music/again.mp3"));
    board->mp3new();
    auto& list = control<plat::forms::ListBox>("mp3list");
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.list(0), "again.mp3");
    // The chosen track stays chosen and nothing is loaded by the reload.
    EXPECT_EQ(user().currentMp3, "tone.mp3");
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(wplay().URL(), "");

    user().currentMp3 = "again.mp3";
    board->mp3onplay();
    EXPECT_EQ(wplay().URL(), path("music/again.mp3").string());
    EXPECT_EQ(wplay().playState(), plat::media::PlayStatePlaying);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(caption(), "正在播放--again");
}

TEST_F(MusicPlayerMediaTest, TheMusicIndicatorBlinksWhileTheMusicPlays)
{
    auto& indicator = control<plat::media::AlphaImage>("im2");
    session->advance(1000);
    EXPECT_TRUE(indicator.visible());
    EXPECT_EQ(indicator.toolTipText(), "");
    clickOn(control<plat::media::AlphaImage>("a1", 1));
    ASSERT_EQ(wplay().playState(), plat::media::PlayStatePlaying);
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        session->advance(1000);
        shown.push_back(indicator.visible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(indicator.toolTipText(), "正在音乐中....");
    clickOn(control<plat::media::AlphaImage>("a1", 2));
    session->advance(1000);
    EXPECT_TRUE(indicator.visible());
    EXPECT_EQ(indicator.toolTipText(), "");
}

TEST_F(MusicPlayerMediaTest, TheListHoldsTheFocusKeeperOffWhileItHasTheFocus)
{
    auto& keeper = control<plat::forms::Timer>("Timer6");
    ASSERT_TRUE(keeper.enabled());
    auto& list = control<plat::forms::ListBox>("mp3list");
    list.setFocus();
    session->settle();
    EXPECT_FALSE(keeper.enabled());
    control<plat::forms::Control>("ok").setFocus();
    session->settle();
    EXPECT_TRUE(keeper.enabled());
}

} // namespace
} // namespace scoreboard::test
