#pragma once
#include "../scoreboard/board_fixture.h"

#include "platform/forms/form.h"

#include <memory>
#include <utility>

namespace dialogs::test {

// The scoreboard in a fresh program folder with the setup dialog a test shows over it: the dialog
// goes before the board, and the idle handler a test sets goes with it.
class ShownDialogTest : public scoreboard::test::BoardTest {
protected:
    void TearDown() override
    {
        if (session)
            session->backend().setIdleHandler(nullptr);
        if (m_dialog && m_dialog->isLoaded())
            m_dialog->unload();
        m_dialog.reset();
        BoardTest::TearDown();
    }

    // Keeps the dialog for the rest of the test.
    template<class D>
    D& keepDialog(std::unique_ptr<D> dialog)
    {
        D& kept = *dialog;
        m_dialog = std::move(dialog);
        return kept;
    }

    plat::forms::Form& dialog() { return *m_dialog; }
    bool dialogLoaded() const { return m_dialog && m_dialog->isLoaded(); }

private:
    std::unique_ptr<plat::forms::Form> m_dialog;
};

} // namespace dialogs::test
