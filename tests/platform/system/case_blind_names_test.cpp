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
    std::ofstream(folder.path() / "0Lions.ini") << "Bob";
    EXPECT_TRUE(namesOneEntry(folder.path(), "0Lions.ini", "0Lions.ini"));
    EXPECT_FALSE(namesOneEntry(folder.path(), "0Lions.ini", "0lions.ini"));
    std::ofstream(folder.path() / "0lions.ini") << "Ann";
    EXPECT_FALSE(namesOneEntry(folder.path(), "0Lions.ini", "0lions.ini"));
}

} // namespace
} // namespace plat::sys
