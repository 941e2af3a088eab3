/*
 * Wires F1 on the main window, decides which help it shows, and provides the affidavit, section
 * and overview help entry points. ShowMainScreenHelp checks three things in order: a shown file
 * panel, then the pension helper's mark, then the topic of the current section. The manual is
 * opened through one replaceable function held in a static, so SetManualOpener changes how every
 * later RunHelpOverview opens it.
 */
#include "ui/help/main_screen_help.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QUrl>

#include "app/context_help.h"
#include "app/help_file.h"
#include "text/data_folder.h"
#include "ui/file_panel.h"
#include "ui/help/main_screen_hover.h"
#include "ui/main_window.h"
#include "ui/navigator.h"

namespace qm::ui {
namespace {

constexpr int kIncomeSection = 2;
constexpr int kOverridesSection = 8;

ManualOpener& Opener() {
    // The default asks the desktop to open the local file and passes on whether that could start.
    static ManualOpener opener = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

int CurrentSection(MainWindow& mainWindow) { return mainWindow.currentSection(); }

// The file panel, when it is shown, answers F1 with its own help.
FilePanel* ShownFilePanel(MainWindow& mainWindow) {
    FilePanel* panel = mainWindow.context().navigator.filePanelIfMade();
    return panel && panel->isVisible() ? panel : nullptr;
}

// The pension helper marks the parent whose yearly pension it placed.
bool PensionMarked(MainWindow& mainWindow) {
    const MainScreenEditing& editing = mainWindow.editing();
    return editing.pensionFilledByHelper(Party::NC) || editing.pensionFilledByHelper(Party::C);
}

}  // namespace

void InstallMainScreenHelp(MainWindow& mainWindow) {
    // The window previews F1 whichever of its inputs has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &mainWindow);
    // WindowShortcut makes F1 fire whichever child of the window has the focus.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &mainWindow, [&mainWindow] { ShowMainScreenHelp(mainWindow); });
    InstallCommandHover(mainWindow);
}

void ShowMainScreenHelp(MainWindow& mainWindow) {
    if (FilePanel* panel = ShownFilePanel(mainWindow)) {
        panel->Help();
        return;
    }
    Dialogs& dialogs = mainWindow.context().dialogs;
    if (PensionMarked(mainWindow)) {
        ShowIpersInformation(dialogs);
        return;
    }
    const int section = CurrentSection(mainWindow);
    // Section 0 or below has no topic, so F1 does nothing.
    if (section <= 0) return;
    const std::string& dataPath = mainWindow.context().session.dataPath;
    // Program Overrides is opened before its topic and again after it, so the window comes back in
    // front once the help has been shown.
    if (section == kOverridesSection) mainWindow.OpenProgramOverrides();
    if (section == kOtherDeductionsSection) {
        ShowOtherDeductionsHelp(dialogs, dataPath);
    } else {
        ShowContextHelp(dialogs, dataPath, kMainHelpFile, section);
    }
    if (section == kOverridesSection) mainWindow.OpenProgramOverrides();
    // For the income section the wage calculator opens after the help text.
    if (section == kIncomeSection) mainWindow.OpenWageCalculator();
}

void ShowAffidavitSectionHelp(AppContext& context, int section) {
    if (section <= 0) return;
    ShowContextHelp(context.dialogs, context.session.dataPath, kAffidavitHelpFile, section);
}

void ShowMainSectionHelp(MainWindow& mainWindow, int section) {
    AppContext& context = mainWindow.context();
    ShowContextHelp(context.dialogs, context.session.dataPath, kMainHelpFile, section);
}

void RunHelpOverview(MainWindow& mainWindow) {
    AppContext& context = mainWindow.context();
    // A false answer (No) gives the sections list the focus and opens no manual.
    if (!ShowHelpOverview(context.dialogs)) {
        mainWindow.FocusSectionsList();
        return;
    }
    const std::optional<std::string> manual = FindDataFile(context.session.dataPath, kManualFile);
    // A message is shown both when the manual is missing from the data folder and when the opener
    // cannot start it.
    if (!manual || !Opener()(QString::fromStdString(*manual))) {
        context.dialogs.ShowMessage(kManualNotFoundMessage);
    }
}

// Replaces the shared opener for every later call.
void SetManualOpener(ManualOpener opener) { Opener() = std::move(opener); }

}  // namespace qm::ui
