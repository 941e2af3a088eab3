#include "ui/side_windows.h"

#include <QListWidget>

#include "app/exit_cleanup.h"
#include "app/ipers_pension.h"
#include "ui/additional_credits_window.h"
#include "ui/file_panel.h"
#include "ui/main_window.h"
#include "ui/program_overrides_window.h"
#include "ui/wage_calculator_window.h"

namespace qm::ui {
namespace {

template <typename Window>
Window& OneOf(MainWindow& mainWindow) {
    if (auto* existing = mainWindow.findChild<Window*>()) return *existing;
    return *new Window(mainWindow);
}

}  // namespace

ProgramOverridesWindow& ProgramOverridesOf(MainWindow& mainWindow) {
    return OneOf<ProgramOverridesWindow>(mainWindow);
}
AdditionalCreditsWindow& AdditionalCreditsOf(MainWindow& mainWindow) {
    return OneOf<AdditionalCreditsWindow>(mainWindow);
}
WageCalculatorWindow& WageCalculatorOf(MainWindow& mainWindow) {
    return OneOf<WageCalculatorWindow>(mainWindow);
}
FilePanel& FilePanelOf(MainWindow& mainWindow) { return OneOf<FilePanel>(mainWindow); }

void OpenProgramOverridesFor(MainWindow& mainWindow) { ProgramOverridesOf(mainWindow).Open(); }
void OpenAdditionalCreditsFor(MainWindow& mainWindow) { AdditionalCreditsOf(mainWindow).Open(); }
void OpenWageCalculatorFor(MainWindow& mainWindow) { WageCalculatorOf(mainWindow).Open(); }
void ShowFilePanelFor(MainWindow& mainWindow) { FilePanelOf(mainWindow).ShowFilePanel(); }

void RunIpersCalculator(MainWindow& mainWindow, int party) {
    if (auto* sections = mainWindow.findChild<QListWidget*>(QStringLiteral("sectionsList"))) {
        sections->setFocus(Qt::OtherFocusReason);
    }
    AppContext& context = mainWindow.context();
    const Party which = party == 0 ? Party::NC : Party::C;
    const IpersOutcome outcome =
        CalculateIpersPension(context.session, context.dialogs, context.recalculation, which);
    if (outcome.pensionWritten) {
        mainWindow.ShowCase();
        mainWindow.RefreshSupportDisplay();
    }
    if (outcome.markStays) mainWindow.MarkPensionFilledByHelper(party);
}

bool ConfirmExitFromMainScreen(MainWindow& mainWindow) {
    AppContext& context = mainWindow.context();
    // The documents window is not part of the program yet; when it is shown
    // the program ends without the question.
    constexpr bool documentsWindowShown = false;
    return ConfirmExit(context.dialogs, context.session.dataPath, documentsWindowShown);
}

}  // namespace qm::ui
