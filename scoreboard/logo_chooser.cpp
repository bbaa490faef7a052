/*
 * Chooses a new logo picture for the board. A click on mainpngcomm asks for a file, either from
 * the chooser given at construction or from the open dialog. It then has the picture store decode
 * the file in the background, and the callback previews it and keeps it as newLogoPath. apply
 * later copies the pending file over the logo file and reloads the logo. A click counter drops
 * checks that an earlier click started, and a check still under way puts off apply until it is
 * done.
 */
#include "scoreboard/logo_chooser.h"

#include "scoreboard/display_routines.h"
#include "scoreboard/match_state.h"
#include "scoreboard/options_panel.h"

#include "controls/core/qel_command.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/media/alpha_image.h"
#include "platform/media/picture_store.h"
#include "platform/system/case_blind_names.h"
#include "platform/system/file_system.h"

#include <utility>

namespace scoreboard {

namespace forms = plat::forms;

namespace {

constexpr const char* kPngFilter = "*.png|*.png";

// The logo's picture controls scale the picture to their size (Stretch, as the layout has them).
constexpr plat::gfx::PictureFit kLogoFit = plat::gfx::PictureFit::Scale;

bool showsAPicture(const std::string& path)
{
    // What is held already loads without a decode.
    std::string error;
    return plat::media::PictureStore::instance().load(path, kLogoFit, error).has_value();
}

} // namespace

// False when the chosen file is missing or shows no picture. Choosing the logo file itself
// succeeds with nothing copied.
bool replaceLogoFile(const std::filesystem::path& chosen, const std::filesystem::path& logo)
{
    if (!plat::sys::fileExists(chosen) || !showsAPicture(chosen.string()))
        return false;
    if (plat::sys::pathsOneEntry(chosen, logo))
        return true;
    const std::filesystem::path folder = logo.parent_path();
    // A missing folder is made; if making it fails, the copy fails and false is returned.
    if (!folder.empty() && !plat::sys::folderExists(folder))
        plat::sys::makeFolder(folder);
    // Written whole beside the old logo and renamed over it (never through a link at its name).
    if (!plat::sys::copyFile(chosen, logo, plat::sys::CopyMode::Overwrite))
        return false;
    plat::media::PictureStore::instance().adoptCopy(logo.string(), chosen.string(), kLogoFit);
    return true;
}

LogoChooserControls bindLogoChooserControls(const forms::Form& form)
{
    return LogoChooserControls{
        .testpng = form.get<plat::media::AlphaImage>("testpng"),
        .mainpngcomm = form.get<qel::qelCommand>("mainpngcomm"),
        .commopen = form.get<forms::CommonDialog>("commopen"),
    };
}

LogoChooser::LogoChooser(forms::Form& main, std::function<std::optional<std::string>()> choose,
    std::function<void(std::string_view text)> notice)
    : m_controls(bindLogoChooserControls(main))
    , m_choose(std::move(choose))
    , m_notice(std::move(notice))
{
}

void LogoChooser::connect()
{
    m_controls.mainpngcomm.Click = [this] { mainpngcommClick(); };
}

std::optional<std::string> LogoChooser::askForFile()
{
    // A chooser given at construction takes the dialog's place.
    if (m_choose)
        return m_choose();
    forms::CommonDialog* dialog = &m_controls.commopen;
    dialog->setFilter(kPngFilter);
    dialog->setFilterIndex(1);
    dialog->setFlags(forms::cdlOFNFileMustExist | forms::cdlOFNPathMustExist | forms::cdlOFNHideReadOnly
        | forms::cdlOFNNoChangeDir);
    // With no cancel error, a cancelled dialog makes showOpen return false, which becomes nullopt.
    dialog->setCancelError(false);
    if (!dialog->showOpen())
        return std::nullopt;
    return dialog->fileName();
}

void LogoChooser::mainpngcommClick()
{
    // A cancel comes through as an empty string and counts as no choice.
    const std::string chosen = askForFile().value_or("");
    // Each click takes a new number; a check that finishes for an earlier click fails the test in
    // the callback and is ignored.
    const int choice = ++m_choice;
    // A new click drops whatever the last one left pending: the chosen path and a put-off apply.
    m_checking = false;
    m_applyWhenChecked = false;
    user().newLogoPath.clear();
    if (chosen.empty()) {
        previewLogoInUse();
        return;
    }
    m_checking = true;
    // The callback holds only a weak copy of m_alive, so a chooser destroyed before the decode
    // ends is never touched through `this`.
    const std::weak_ptr<const int> alive = m_alive;
    plat::media::PictureStore::instance().prepare(chosen, m_controls.testpng.fit(), [this, alive, choice, chosen](bool decoded) {
        if (!alive.expired() && choice == m_choice)
            chosenChecked(chosen, decoded);
    });
}

// The picture is held now: the preview only scales it.
void LogoChooser::chosenChecked(const std::string& chosen, bool decoded)
{
    m_checking = false;
    // Reads and clears in one step whether apply was asked for during the check.
    const bool applyNow = std::exchange(m_applyWhenChecked, false);
    // A file that shows no picture would only replace the logo by nothing.
    if (!decoded || !m_controls.testpng.loadFromFile(chosen)) {
        if (m_notice)
            m_notice(kLogoRefusedNotice);
        previewLogoInUse();
        return;
    }
    user().newLogoPath = chosen;
    // An apply put off during the check runs now; only its failure gets a notice, and Nothing or
    // Replaced stays silent.
    if (applyNow && apply() == Applied::Failed && m_notice)
        m_notice(kLogoFailedNotice);
}

LogoChooser::Applied LogoChooser::apply()
{
    // While the chosen file is still being checked, the request is only remembered and Nothing is
    // returned; chosenChecked runs it once the check ends.
    if (m_checking) {
        m_applyWhenChecked = true;
        return Applied::Nothing;
    }
    MatchState& state = user();
    Applied result = Applied::Nothing;
    // A pending file that has left the disk since it was chosen replaces nothing and the result
    // stays Nothing.
    if (!state.newLogoPath.empty() && plat::sys::fileExists(state.newLogoPath)) {
        result = replaceLogoFile(state.newLogoPath, state.logoPath) ? Applied::Replaced : Applied::Failed;
        if (result == Applied::Replaced)
            LoadLogo();
    }
    // The pending choice is cleared on every path, and the preview goes back to the logo in use,
    // which is the new file after a replacement.
    state.newLogoPath.clear();
    previewLogoInUse();
    return result;
}

void LogoChooser::previewLogoInUse()
{
    // With no logo path, the preview keeps what it shows.
    if (!user().logoPath.empty())
        m_controls.testpng.loadFromFile(user().logoPath);
}

} // namespace scoreboard
