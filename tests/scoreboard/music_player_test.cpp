/*
 * Tests the music panel on a loaded board through a fake player and a virtual clock. The fake
 * player's state 3 means playing, 2 paused and 1 stopped. A progress tick comes every 1000 ms. At
 * each tick the track moves on when its position is within its last second, or when it has ended
 * or failed. After the last entry the player unloads, clears the chosen track and puts the panel
 * back. The tests start from named files with given lengths and drive the buttons, list entries,
 * track bar, volume bar and mute box.
 */
#include "music_player_fixture.h"

#include "controls/core/qel_check.h"
#include "platform/forms/line.h"
#include "platform/forms/timer.h"
#include <algorithm>
#include <cmath>

namespace scoreboard::test {
namespace {

TEST_F(MusicPlayerTest, ThePanelListsTheMp3FilesAndTheMenuReloadsThem)
{
    start({{"b.mp3", 5}, {"a.mp3", 5}});
    // c.MP3 is written after start has loaded the list, so the list does not show it until it is
    // reloaded.
    writeBytes(path("music/c.MP3"), "");
    EXPECT_EQ(list().listCount(), 2);
    // a.mp3 comes first even though it was given second, because the list is sorted.
    EXPECT_EQ(list().list(0), "a.mp3");
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_EQ(user().currentMp3, "a.mp3");
    EXPECT_EQ(control<qel::qelLabel>("mp3numlab").Caption(), "共:2首");

    writeBytes(path("music/d.mp3"), "");
    clickOn(control<qel::qelLabel>("mc", 2)); // 刷新
    EXPECT_EQ(list().listCount(), 4) << "c.MP3 written after the load, and d.mp3";
    EXPECT_EQ(list().list(2), "c.MP3");
    EXPECT_EQ(list().list(3), "d.mp3");
    EXPECT_EQ(control<qel::qelLabel>("mp3numlab").Caption(), "共:4首");
    // Reloading selects the track but loads nothing.
    EXPECT_EQ(list().listIndex(), 0);
    // Reloading chooses and selects a.mp3 but never calls setURL.
    EXPECT_EQ(fake->setURLCount, 0);
}

TEST_F(MusicPlayerTest, ATrackPlaysToItsEndAndTheNextFollowsUntilTheListEnds)
{
    start({{"a.mp3", 5}, {"b.mp3", 3}});
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(button(2).visible());
    clickOn(button(1));
    // Play loads the chosen a.mp3 and starts it at 0.
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_EQ(loaded(), "a.mp3");
    EXPECT_EQ(caption(), "正在播放--a");
    EXPECT_EQ(timeText(), "00:00/00:05");
    EXPECT_FALSE(button(1).visible());
    EXPECT_TRUE(button(2).visible());
    EXPECT_TRUE(progressRuns());

    const double trackLeft = control<forms::Label>("lens").left();
    const double trackWidth = control<forms::Label>("lens").width();
    session->advance(1000);
    EXPECT_EQ(timeText(), "00:01/00:05");
    // The bar's right end is proportional to the position: 1 s of 5 s gives left plus floor(width
    // / 5).
    EXPECT_DOUBLE_EQ(progressEnd(), trackLeft + std::floor(trackWidth / 5));
    session->advance(2000);
    EXPECT_EQ(timeText(), "00:03/00:05");
    EXPECT_EQ(loaded(), "a.mp3");
    // The tick in the last second moves on.
    session->advance(1000);
    // Trace of the move: after 4 s, a.mp3 of 5 s is within its last second, so b.mp3 loads and
    // plays from 0. After 2 more seconds b.mp3 (3 s) is within its last second too, and with no
    // entry after it the player stops.
    EXPECT_EQ(loaded(), "b.mp3");
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_EQ(user().currentMp3, "b.mp3");
    EXPECT_EQ(list().listIndex(), 1);
    EXPECT_EQ(caption(), "正在播放--b");
    EXPECT_EQ(timeText(), "00:00/00:03");

    // After the last track there is none: the music stops.
    session->advance(2000);
    EXPECT_EQ(fake->playState(), 1);
    EXPECT_EQ(fake->URL(), "");
    EXPECT_EQ(user().currentMp3, "");
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_EQ(caption(), "篮球比赛播放器");
    EXPECT_EQ(timeText(), "00:00/00:00");
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(progressRuns());
    // Play then does nothing until an entry is chosen.
    clickOn(button(1));
    // With currentMp3 empty, play has nothing to load, so the player stays stopped.
    EXPECT_EQ(fake->playState(), 1);
}

TEST_F(MusicPlayerTest, ATrackWhoseLastSecondNoTickSawMovesOnAtTheTickAfterItsEnd)
{
    start({{"a.mp3", 5}, {"b.mp3", 5}});
    clickOn(button(1));
    session->advance(2000);
    // A press at 80 % of the track seeks to second 4: the next tick comes after its end.
    clickAt(control<forms::Label>("lens"), int(control<forms::Label>("lens").width() / 15 * 0.8) + 1);
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 4);
    // When the fake player's position reaches 5 s it ends and goes to stopped at 0. The tick sees
    // that end, not a last second, and moves on to b.mp3.
    session->advance(1000);
    EXPECT_EQ(user().currentMp3, "b.mp3");
    EXPECT_EQ(loaded(), "b.mp3");
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_EQ(caption(), "正在播放--b");
}

TEST_F(MusicPlayerTest, AFileThatCannotBePlayedIsToldAndThePlayerMovesOn)
{
    start({{"a.mp3", 5}, {"b.mp3", 5}, {"c.mp3", 5}, {"d.mp3", 5}});
    // The file names are set after start, so b.mp3 and d.mp3 load as damaged files when they are
    // double-clicked. Play does nothing on them, and the next tick tells the failure.
    fake->unplayable = {"b.mp3", "d.mp3"};
    struct Row {
        int entry;        // the damaged file played
        const char* then; // the file playing after the notice ("" when the list has ended)
        const char* caption;
    };
    for (const Row row : {Row{1, "c.mp3", "正在播放--c"}, Row{3, "", "篮球比赛播放器"}}) {
        const std::string bad = list().list(row.entry);
        SCOPED_TRACE(bad);
        notices.clear();
        clickEntry(row.entry, true);
        // Trace: the tick after the double-click finds b.mp3 failed, tells it once and plays
        // c.mp3. For d.mp3, the last entry, it tells it and then stops.
        session->advance(1000);
        EXPECT_EQ(notices, (std::vector<std::string>{"无法播放该音乐文件--" + bad}));
        EXPECT_EQ(loaded(), row.then);
        EXPECT_EQ(user().currentMp3, row.then);
        EXPECT_EQ(fake->playState(), *row.then ? 3 : 1);
        EXPECT_EQ(caption(), row.caption);
        // Two more ticks bring no second notice, because the failed file has already been passed
        // over.
        session->advance(2000);
        EXPECT_EQ(notices.size(), 1u) << "told once";
    }
}

// The length a file gives is not always that of its sound: a copy cut short keeps the length of
// the whole, and a variable-rate file without its frame count is measured from its first frames.
// Whatever it gave, the track moves on at the tick after its sound ended.
TEST_F(MusicPlayerTest, ATrackMovesOnWhenItsSoundEndsWhateverLengthItGave)
{
    const struct {
        const char* what;
        double length;   // the length the file gives
        double soundEnd; // where its sound ends
        double from;     // where it starts playing: the ticks come on this fraction of a second
        int ticks;       // the ticks until the next track plays
    } rows[] = {
        {"cut far short", 60, 10.2, 0, 11},
        {"cut just short, between two ticks", 5.8, 4.85, 0.9, 4},
        {"measured too long", 9.5, 3.3, 0, 4},
    };
    // Each row sets a.mp3's length and sound end before the double-click, because the fake player
    // reads both only when setURL loads the file.
    start({{"a.mp3", 5}, {"b.mp3", 5}});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake->lengths["a.mp3"] = row.length;
        fake->soundEnds["a.mp3"] = row.soundEnd;
        user().currentMp3 = "a.mp3";
        clickEntry(0, true);
        ASSERT_EQ(loaded(), "a.mp3");
        // The seek also restarts the fake player's time base, so every tick lands at from plus a
        // whole number of seconds.
        fake->setCurrentPosition(row.from);
        // Trace of the rows. "cut far short": at 10 s the position is below 10.2 and far from the
        // last second of 60, and the tick at 11 s finds the sound ended. "between two ticks": 1.9,
        // 2.9 and 3.9 stay, and 4.9 is at least 4.85. "measured too long": 1, 2 and 3 stay, and 4
        // is at least 3.3.
        session->advance(1000 * (row.ticks - 1));
        EXPECT_EQ(loaded(), "a.mp3");
        session->advance(1000);
        EXPECT_EQ(loaded(), "b.mp3") << "the tick after the sound ended moves on";
        EXPECT_EQ(fake->playState(), 3);
        EXPECT_EQ(caption(), "正在播放--b");
        // Stop between rows so the next row loads a.mp3 from a stopped player.
        clickOn(button(4));
    }
    EXPECT_TRUE(notices.empty());
}

// Every track of the list fails: each is told as it is passed over, and after the last the player
// stops, once: nothing more is loaded, however long the progress ticks would have run.
TEST_F(MusicPlayerTest, AListInWhichNoTrackPlaysIsToldAndStopsOnce)
{
    start({{"a.mp3", 5}, {"b.mp3", 5}, {"c.mp3", 5}});
    fake->unplayable = {"a.mp3", "b.mp3", "c.mp3"};
    clickOn(button(1));
    // A single tick passes over all three failed entries in turn and tells each one.
    session->advance(1000);
    EXPECT_EQ(notices, (std::vector<std::string>{"无法播放该音乐文件--a.mp3", "无法播放该音乐文件--b.mp3", "无法播放该音乐文件--c.mp3"}));
    EXPECT_EQ(user().currentMp3, "");
    EXPECT_EQ(fake->URL(), "");
    EXPECT_EQ(caption(), "篮球比赛播放器");
    EXPECT_EQ(timeText(), "00:00/00:00");
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(progressRuns());
    const int loads = fake->setURLCount;
    // After the stop the ticks no longer run, so nothing is loaded again and no more notices come.
    session->advance(10'000);
    EXPECT_EQ(fake->setURLCount, loads);
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(MusicPlayerTest, ADamagedFileOnlyChosenInTheListIsNotTold)
{
    start({{"a.mp3", 5}, {"b.mp3", 5}});
    fake->unplayable = {"b.mp3"};
    // A single click loads b.mp3 without playing it, so its failure is never told.
    clickEntry(1);
    session->advance(3000);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(user().currentMp3, "b.mp3");
}

TEST_F(MusicPlayerTest, ATrackShorterThanTwoSecondsIsNotSkippedAtItsStart)
{
    start({{"a.mp3", 1.5}, {"b.mp3", 5}});
    clickOn(button(1));
    EXPECT_EQ(loaded(), "a.mp3");
    EXPECT_EQ(fake->playState(), 3);
    // 1.5 s counts as within its last second already at 0, but the first check comes at the tick
    // at 1 s, where 0.5 s is left.
    session->advance(1000);
    EXPECT_EQ(loaded(), "b.mp3");
}

TEST_F(MusicPlayerTest, PauseHoldsThePlaceAndPlayResumesItOrStartsAnotherEntry)
{
    start({{"a.mp3", 200}, {"b.mp3", 200}});
    clickOn(button(1));
    session->advance(3000);
    clickOn(button(2));
    EXPECT_EQ(fake->playState(), 2);
    EXPECT_EQ(caption(), "暂停播放--a");
    EXPECT_EQ(control<forms::Label>("playlab").left(), 0);
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(progressRuns());
    // While paused the fake player's position does not advance, so it stays at 3 s through 5 s of
    // ticks.
    session->advance(5000);
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 3);

    clickOn(button(1));
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_EQ(caption(), "正在播放--a");
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 3);
    // Resuming reuses the loaded file: there is still only one setURL.
    EXPECT_EQ(fake->setURLCount, 1);

    // Paused again, another entry chosen: play starts that entry from its beginning.
    clickOn(button(2));
    clickEntry(1);
    EXPECT_EQ(loaded(), "a.mp3"); // a click while paused loads nothing
    clickOn(button(1));
    // Play sees that the chosen entry differs from the loaded file, so it loads b.mp3 and starts
    // it at 0.
    EXPECT_EQ(loaded(), "b.mp3");
    EXPECT_EQ(user().currentMp3, "b.mp3");
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 0);
    EXPECT_EQ(caption(), "正在播放--b");
}

TEST_F(MusicPlayerTest, ADoubleClickOnAnotherEntryWhilePausedPlaysThatEntry)
{
    start({{"a.mp3", 200}, {"b.mp3", 200}});
    clickOn(button(1));
    session->advance(3000);
    clickOn(button(2));
    // Unlike the single click at 787, a double-click while paused loads and plays the other entry
    // at once.
    clickEntry(1, true);
    EXPECT_EQ(loaded(), "b.mp3");
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 0);
    EXPECT_EQ(caption(), "正在播放--b");
}

TEST_F(MusicPlayerTest, AClickOnAnEntryWhileStoppedLoadsItReadyToPlay)
{
    start({{"a.mp3", 200}, {"b.mp3", 200}});
    clickEntry(1);
    EXPECT_EQ(user().currentMp3, "b.mp3");
    EXPECT_EQ(loaded(), "b.mp3");
    // A click while stopped loads the entry paused, ready to play, so play later needs no second
    // load.
    EXPECT_EQ(fake->playState(), 2);
    clickOn(button(1));
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_EQ(fake->setURLCount, 1);
}

TEST_F(MusicPlayerTest, StopUnloadsAndPutsThePanelBack)
{
    start({{"a.mp3", 200}});
    clickOn(button(1));
    session->advance(4000);
    // The caption is moved aside so the test can check that stop puts it back to 0.
    control<forms::Label>("playlab").setLeft(-400);
    clickOn(button(4));
    EXPECT_EQ(fake->playState(), 1);
    EXPECT_EQ(fake->URL(), "");
    EXPECT_EQ(caption(), "篮球比赛播放器");
    EXPECT_EQ(control<forms::Label>("playlab").left(), 0);
    EXPECT_EQ(timeText(), "00:00/00:00");
    // Stopped, the bar's right end goes back to 2 twips past the track's left edge.
    EXPECT_DOUBLE_EQ(progressEnd(), control<forms::Label>("lens").left() + 2);
    EXPECT_FALSE(progressRuns());
    EXPECT_TRUE(button(1).visible());
    // The track stays chosen: play starts it again from the beginning.
    EXPECT_EQ(user().currentMp3, "a.mp3");
    clickOn(button(1));
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 0);
    EXPECT_EQ(fake->playState(), 3);
}

TEST_F(MusicPlayerTest, NextAndPreviousMoveAlongTheList)
{
    start({{"a.mp3", 200}, {"b.mp3", 200}, {"c.mp3", 200}});
    // Next while stopped moves from the chosen a.mp3 to b.mp3 and plays it.
    clickOn(button(3));
    EXPECT_EQ(loaded(), "b.mp3");
    EXPECT_EQ(fake->playState(), 3);
    clickOn(button(3));
    EXPECT_EQ(loaded(), "c.mp3");
    clickOn(button(0));
    EXPECT_EQ(loaded(), "b.mp3");
    EXPECT_EQ(list().listIndex(), 1);
    clickOn(button(0));
    EXPECT_EQ(loaded(), "a.mp3");
    // On the first entry previous does nothing.
    session->advance(2000);
    // On the first entry, previous neither reloads nor seeks: the position stays at the 2 s
    // played.
    clickOn(button(0));
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 2);
    // Next on the last entry stops.
    clickEntry(2, true);
    clickOn(button(3));
    EXPECT_EQ(fake->playState(), 1);
    EXPECT_EQ(caption(), "篮球比赛播放器");
}

TEST_F(MusicPlayerTest, AnEmptyFolderPlaysNothing)
{
    start({});
    clickOn(button(1));
    clickOn(control<AlphaImage>("muisc1"));
    // Neither the play button nor the big button loads anything when the list is empty.
    EXPECT_EQ(fake->setURLCount, 0);
    EXPECT_EQ(fake->playState(), 1);
    EXPECT_TRUE(button(1).visible());
    session->advance(2000);
    EXPECT_EQ(timeText(), "00:00/00:00");
    EXPECT_EQ(caption(), "篮球比赛播放器");
}

TEST_F(MusicPlayerTest, TheBigButtonPlaysToo)
{
    start({{"a.mp3", 200}});
    clickOn(control<AlphaImage>("muisc1"));
    EXPECT_EQ(fake->playState(), 3);
    EXPECT_EQ(caption(), "正在播放--a");
}

TEST_F(MusicPlayerTest, APressOnTheTrackSeeksInProportion)
{
    start({{"a.mp3", 200}});
    auto& track = control<forms::Label>("lens");
    // Paused first: seeking needs no running music.
    clickEntry(0);
    // Widths are in twips, at 15 to a pixel, so the middle pixel seeks to half of 200 s, which is
    // 100 s. It works while the file is only loaded and paused.
    clickAt(track, int(track.width() / 15 / 2));
    EXPECT_DOUBLE_EQ(fake->currentPosition(), 100);
    EXPECT_DOUBLE_EQ(progressEnd(), track.left() + track.width() / 2);
    clickOn(button(1));
    EXPECT_EQ(timeText(), "01:40/03:20");
    // Nothing loaded: nothing moves.
    clickOn(button(4));
    clickAt(track, 10);
    // With nothing loaded, a press leaves the bar at its stopped position.
    EXPECT_DOUBLE_EQ(progressEnd(), track.left() + 2);
}

TEST_F(MusicPlayerTest, TheVolumeBarSetsTheVolumeFromItsLeftEdge)
{
    start({{"a.mp3", 200}});
    auto& bar = control<forms::Label>("mvul");
    struct Case {
        int px;
        int volume;
    };
    // 15 twips a pixel; the last 45 twips of the bar all mean 100.
    const double room = bar.width() - 45;
    // The volume is floor(px × 15 / room × 100), and any press at room or beyond gives 100. For
    // example, with 3000 twips of room, pixel 39 gives floor(585 / 3000 × 100), which is 19.
    for (Case c : {Case{0, 0}, Case{39, int(std::floor(39 * 15 / room * 100))}, Case{int(room / 15), 100}, Case{int(bar.width() / 15) - 2, 100}}) {
        clickAt(bar, c.px);
        session->advance(1000); // no double click
        EXPECT_EQ(fake->volume(), c.volume) << c.px;
        EXPECT_EQ(control<qel::qelCheck>("mute1").Caption(), "静音 " + std::to_string(c.volume)) << c.px;
        // The marker line's end follows the press position in twips, even where the volume is
        // capped at 100.
        EXPECT_DOUBLE_EQ(control<forms::Line>("vno").x2(), bar.left() + c.px * 15) << c.px;
    }
}

TEST_F(MusicPlayerTest, TheMuteBoxMutesNowAndForTheNextTrack)
{
    start({{"a.mp3", 200}});
    auto& mute = control<qel::qelCheck>("mute1");
    clickOn(mute);
    EXPECT_EQ(mute.Value(), 1);
    EXPECT_TRUE(fake->muted);
    clickOn(mute);
    EXPECT_FALSE(fake->muted);
    clickOn(mute);
    // The flag is cleared by hand so that play must set mute again on the track it loads.
    fake->muted = false;
    clickOn(button(1));
    EXPECT_TRUE(fake->muted);
}

TEST_F(MusicPlayerTest, ALongCaptionRunsLeftUntilItsEndShowsThenStartsAgain)
{
    const std::string name = "一首名字非常非常非常非常长的篮球比赛中场休息音乐作品第一乐章.mp3";
    start({{name, 200}});
    clickOn(button(1));
    auto& text = control<forms::Label>("playlab");
    const double clip = board->find("mf1")->width();
    ASSERT_GT(text.width(), clip);
    std::vector<double> lefts;
    for (int i = 0; i < 40; ++i) {
        // While playing, each tick shifts the caption 80 twips to the left.
        session->advance(1000);
        lefts.push_back(text.left());
    }
    EXPECT_EQ(lefts[0], -80);
    EXPECT_EQ(lefts[1], -160);
    // It runs until its end is in view, then goes back to 0.
    const auto back = std::find(lefts.begin(), lefts.end(), 0.0);
    ASSERT_NE(back, lefts.end());
    // The last left before the reset already shows the caption's right end, and is within one
    // 80-twip step of that point.
    EXPECT_LE(*(back - 1), clip - text.width());
    EXPECT_GT(*(back - 1), clip - text.width() - 80);
    // Paused, the caption stands.
    clickOn(button(2));
    session->advance(3000);
    EXPECT_EQ(text.left(), 0);
}

TEST_F(MusicPlayerTest, ThePointerMarksTheButtonsAndTheMenu)
{
    start({{"a.mp3", 200}});
    auto& highlight = control<forms::Label>("mv1");
    const plat::gfx::Rect r = session->windows().screenRect(button(3).hwnd());
    // Hovering a button moves the highlight to that button's left edge. Moving over qelFrame1
    // hides the highlight.
    session->mouseMove(r.left + 5, r.top + 5);
    session->settle();
    EXPECT_TRUE(highlight.visible());
    EXPECT_EQ(highlight.left(), button(3).left());
    EXPECT_EQ(button(3).toolTipText(), "下一曲");
    const plat::gfx::Rect frame = session->windows().screenRect(control<qel::qelFrame>("qelFrame1").hwnd());
    session->mouseMove(frame.left + 3, frame.top + 3);
    session->settle();
    EXPECT_FALSE(highlight.visible());

    auto& item = control<qel::qelLabel>("mc", 1);
    auto& line = control<forms::Line>("mclne");
    const double length = line.x2() - line.x1();
    const plat::gfx::Rect m = session->windows().screenRect(item.hwnd());
    session->mouseMove(m.left + 3, m.top + 3);
    session->settle();
    EXPECT_TRUE(line.visible());
    // A menu item shows the underline 30 twips to its left, and the line keeps its length.
    EXPECT_EQ(line.x1(), item.left() - 30);
    EXPECT_EQ(line.x2() - line.x1(), length);
    EXPECT_EQ(item.toolTipText(), "删除");
}

TEST_F(MusicPlayerTest, TheClockStartPausesTheMusicThroughThePauseButton)
{
    start({{"a.mp3", 200}});
    clickOn(button(1));
    ASSERT_TRUE(button(2).onClick);
    // The handler is called directly, not through a click, so the pause must come from the handler
    // alone.
    button(2).onClick();
    EXPECT_EQ(fake->playState(), 2);
    EXPECT_EQ(caption(), "暂停播放--a");
}

} // namespace
} // namespace scoreboard::test
