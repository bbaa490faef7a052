/*
 * Tests three name checks. sameNameButForCase compares names as text, letting only letter case
 * differ, in Latin letters with accents and in names that mix Chinese with Latin letters.
 * namesOneEntry asks whether two names in one folder reach the same entry. pathsOneEntry asks this
 * of whole paths, through links and . and .. steps. On a folder that keeps case, a difference of
 * case alone never reaches the same entry.
 */
#include "platform/system/case_blind_names.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plat::sys {
namespace {

TEST(CaseBlindNamesTest, NamesThatDifferOnlyInTheCaseOfLetters)
{
    struct Row {
        const char* a;
        const char* b;
        bool same;
    };
    // The last two rows show that a missing letter or a trailing space makes names differ.
    for (const Row& row : { Row { "0Lions.ini", "0lions.ini", true }, Row { "ÉQUIPE.ini", "équipe.ini", true },
             Row { "篮球社团A队.ini", "篮球社团a队.ini", true }, Row { "篮球社团A队.ini", "篮球社团B队.ini", false },
             Row { "0Lions.ini", "0Lion.ini", false }, Row { "Lions", "Lions ", false } }) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.b);
        EXPECT_EQ(sameNameButForCase(row.a, row.b), row.same);
    }
}

// On a folder that keeps case (ext4, tmpfs) two such names are two entries, or one and nothing.
TEST(CaseBlindNamesTest, OnAFolderThatKeepsCaseSuchNamesAreNotOneEntry)
{
    const TempFolder folder("case-names-XXXXXX");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // checks.
    std::ofstream(folder.path() / "0Lions.ini") << "Bob";
    EXPECT_TRUE(namesOneEntry(folder.path(), "0Lions.ini", "0Lions.ini"));
    // Only 0Lions.ini exists, so 0lions.ini reaches nothing.
    EXPECT_FALSE(namesOneEntry(folder.path(), "0Lions.ini", "0lions.ini"));
    std::ofstream(folder.path() / "0lions.ini") << "Ann";
    // Now both names exist as two separate files.
    EXPECT_FALSE(namesOneEntry(folder.path(), "0Lions.ini", "0lions.ini"));
}

// There a path is one entry with itself and with its links only; a path that differs in case
// reaches another entry, or nothing.
TEST(CaseBlindNamesTest, OnAFolderThatKeepsCaseAPathIsOneEntryWithItsLinksOnly)
{
    const TempFolder folder("case-paths-XXXXXX");
    const std::filesystem::path root = folder.path();
    std::filesystem::create_directories(root / "music");
    std::ofstream(root / "music/t.mp3") << "tone";
    // songs links to music, so songs/t.mp3 reaches the same file as music/t.mp3.
    std::filesystem::create_directory_symlink(root / "music", root / "songs");
    struct Row {
        std::filesystem::path a, b;
        bool one;
    };
    for (const Row& row : { Row { root / "music/t.mp3", root / "music/t.mp3", true },
             Row { root / "music/t.mp3", root / "music/../music/./t.mp3", true }, Row { root / "songs/t.mp3", root / "music/t.mp3", true },
             Row { root / "music", root / "songs", true }, Row { root / "MUSIC/t.mp3", root / "music/t.mp3", false },
             Row { root / "music/T.mp3", root / "music/t.mp3", false }, Row { root / "music/t.mp3", root / "music/t.mp", false } }) {
        SCOPED_TRACE(row.a.string() + " / " + row.b.string());
        EXPECT_EQ(pathsOneEntry(row.a, row.b), row.one);
        // Checked both ways, since the order of the arguments must not change the answer.
        EXPECT_EQ(pathsOneEntry(row.b, row.a), row.one);
    }
    std::filesystem::create_directories(root / "MUSIC");
    std::ofstream(root / "MUSIC/t.mp3") << "another tone";
    // Once MUSIC is a real folder, MUSIC/t.mp3 exists and is still its own entry.
    EXPECT_FALSE(pathsOneEntry(root / "MUSIC/t.mp3", root / "music/t.mp3")) << "two entries";
}

} // namespace
} // namespace plat::sys
