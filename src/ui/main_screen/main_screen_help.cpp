/*
 * Gives the main screen its F1 help and its HELP command. One window-wide shortcut sends F1 to
 * ShowMainScreenHelp. That function asks, in turn, whether a file panel is showing, whether the
 * pension helper has marked a parent, and which section is chosen, and the first case that holds
 * decides what is shown. RunHelpOverview asks the overview question and opens the manual through a
 * single shared opener, which SetManualOpener can replace for every later call.
 */
#include "ui/main_screen/main_screen_help.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QUrl>

#include "app/help/context_help.h"
#include "app/help/help_file.h"
#include "text/data_folder.h"
#include "ui/file_panel/file_panel.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"

namespace qm::ui {
namespace {

// Rows of the sections list that, besides their help, open a side window.
constexpr int kIncomeSection = 2;
constexpr int kOverridesSection = 8;

ManualOpener& Opener() {
    // The function-local static is made on first use and lives for the whole program. By default
    // it hands the file to the desktop's handler as a file URL and passes on whether that handler
    // started.
    static ManualOpener opener = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

int CurrentSection(MainScreen& mainScreen) { return mainScreen.currentSection(); }

// The file panel, when it is shown, answers F1 with its own help.
FilePanel* ShownFilePanel(MainScreen& mainScreen) {
    // A panel that was never made, or that is hidden, does not take F1.
    FilePanel* panel = mainScreen.context().navigator.filePanelIfMade();
    return panel && panel->isVisible() ? panel : nullptr;
}

// The pension helper marks the parent whose yearly pension it placed.
bool PensionMarked(MainScreen& mainScreen) {
    const MainScreenEditing& editing = mainScreen.editing();
    // One marked parent is enough to show the IPERS information.
    return editing.pensionFilledByHelper(Party::NC) || editing.pensionFilledByHelper(Party::C);
}

}  // namespace

void InstallMainScreenHelp(MainScreen& mainScreen) {
    // The window previews F1 whichever of its inputs has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &mainScreen);
    // The shortcut belongs to the main screen, so the reference captured below lives as long as
    // the shortcut does.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &mainScreen, [&mainScreen] { ShowMainScreenHelp(mainScreen); });
}

void ShowMainScreenHelp(MainScreen& mainScreen) {
    if (FilePanel* panel = ShownFilePanel(mainScreen)) {
        panel->Help();
        return;
    }
    Dialogs& dialogs = mainScreen.context().dialogs;
    if (PensionMarked(mainScreen)) {
        ShowIpersInformation(dialogs);
        return;
    }
    const int section = CurrentSection(mainScreen);
    // No selection (-1) and the first entry (0) show no help at all.
    if (section <= 0) return;
    const std::string& dataPath = mainScreen.context().session.dataPath;
    if (section == kOverridesSection) mainScreen.OpenProgramOverrides();
    if (section == kOtherDeductionsSection) {
        ShowOtherDeductionsHelp(dialogs, dataPath);
    } else {
        ShowContextHelp(dialogs, dataPath, kMainHelpFile, section);
    }
    if (section == kOverridesSection) mainScreen.OpenProgramOverrides();
    // The wage calculator opens after the help box for the income section.
    if (section == kIncomeSection) mainScreen.OpenWageCalculator();
}

void RunHelpOverview(MainScreen& mainScreen) {
    AppContext& context = mainScreen.context();
    // A "No" answer sends the focus back to the sections list and opens nothing.
    if (!ShowHelpOverview(context.dialogs)) {
        mainScreen.FocusSectionsList();
        return;
    }
    const std::optional<std::string> manual = FindDataFile(context.session.dataPath, kManualFile);
    // The same message covers both a manual missing from the data folder and an opener that could
    // not start.
    if (!manual || !Opener()(QString::fromStdString(*manual))) {
        context.dialogs.ShowMessage(kManualNotFoundMessage);
    }
}

// Replaces the one shared opener used by every later HELP command.
void SetManualOpener(ManualOpener opener) { Opener() = std::move(opener); }

}  // namespace qm::ui
