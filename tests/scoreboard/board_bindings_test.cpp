// The start-up's check of main.json runs the bindings of the board's code on a bare form: it must
// refuse exactly the layouts the board's own load refuses, so that nothing the check passed fails
// later, after the start-up has shown its screen or written its files.
#include "board_fixture.h"
#include "resources_copy.h"
#include "spoilt_board_layout.h"

#include "scoreboard/stored_layouts.h"

#include "platform/forms/layout_error.h"

namespace scoreboard::test {
namespace {

class BoardBindingsTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        m_resources.emplace(dataHome() / "resources");
    }
    void TearDown() override
    {
        m_resources.reset();
        BoardTest::TearDown();
    }

    // Whether the board's own load refuses the layout; the board, loaded or not, is dropped after.
    bool theBoardsLoadRefuses()
    {
        bool refused = false;
        try {
            loadBoard();
        } catch (const plat::forms::LayoutError&) {
            refused = true;
        } catch (const plat::forms::ControlLookupError&) {
            refused = true;
        }
        if (board->isLoaded())
            board->unload();
        board.reset();
        session->settle();
        return refused;
    }

    std::optional<ResourcesCopy> m_resources;
};

// Every name of main.json lacking (its first control, the first item of an array), and the values
// of the wrong kind.
TEST_F(BoardBindingsTest, TheStartUpCheckRefusesExactlyWhatTheBoardsOwnLoadRefuses)
{
    std::vector<Spoilt> layouts = wrongKinds();
    for (const ControlEntry& control : controlEntries(boardLayoutIn(m_resources->shipped()), true))
        layouts.push_back(lacking(control));
    int refused = 0;
    for (const Spoilt& layout : layouts) {
        SCOPED_TRACE(layout.what);
        spoilBoardLayout(m_resources->shipped(), m_resources->folder(), layout);
        const bool byTheLoad = theBoardsLoadRefuses();
        const std::optional<plat::forms::LayoutError> byTheCheck = firstUnusableLayout({});
        EXPECT_EQ(byTheCheck.has_value(), byTheLoad) << (byTheCheck ? byTheCheck->what() : "the check passed it");
        if (byTheCheck) {
            EXPECT_EQ(byTheCheck->file(), (m_resources->folder() / "forms/main.json").string());
            EXPECT_NE(std::string(byTheCheck->what()).find(layout.said), std::string::npos) << byTheCheck->what();
        }
        refused += byTheLoad;
    }
    EXPECT_GT(refused, 0);
    std::printf("%d of %zu spoilt layouts refused by the board's load\n", refused, layouts.size());
}

} // namespace
} // namespace scoreboard::test
