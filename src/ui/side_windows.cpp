/*
 * Forwards the main screen's side-window hooks to the navigator in the window's context, which
 * makes each window on first use. The Open and Show functions make the window if needed and then
 * show it. The IPERS and exit functions reach the case controller and the exit question.
 */
#include "ui/side_windows.h"

#include "app/exit_cleanup.h"
#include "ui/additional_credits_window.h"
#include "ui/case_controller.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/file_panel.h"
#include "ui/main_window.h"
#include "ui/navigator.h"
#include "ui/program_overrides_window.h"
#include "ui/wage_calculator_window.h"

namespace qm::ui {

ProgramOverridesWindow& ProgramOverridesOf(MainWindow& mainWindow) {
    return mainWindow.context().navigator.programOverrides();
}
AdditionalCreditsWindow& AdditionalCreditsOf(MainWindow& mainWindow) {
    return mainWindow.context().navigator.additionalCredits();
}
WageCalculatorWindow& WageCalculatorOf(MainWindow& mainWindow) {
    return mainWindow.context().navigator.wageCalculator();
}
FilePanel& FilePanelOf(MainWindow& mainWindow) { return mainWindow.context().navigator.filePanel(); }

void OpenProgramOverridesFor(MainWindow& mainWindow) { ProgramOverridesOf(mainWindow).Open(); }
void OpenAdditionalCreditsFor(MainWindow& mainWindow) { AdditionalCreditsOf(mainWindow).Open(); }
void OpenWageCalculatorFor(MainWindow& mainWindow) { WageCalculatorOf(mainWindow).Open(); }
void ShowFilePanelFor(MainWindow& mainWindow) { FilePanelOf(mainWindow).ShowFilePanel(); }

void RunIpersCalculator(MainWindow& mainWindow, int party) {
    mainWindow.FocusSectionsList();
    // Party 0 maps to NC; any other value, not only 1, maps to C.
    mainWindow.context().controller.RunIpersCalculator(party == 0 ? Party::NC : Party::C);
}

bool ConfirmExitFromMainScreen(MainWindow& mainWindow) {
    AppContext& context = mainWindow.context();
    // With the documents window shown the program ends without the question.
    const ViewingAndPrintingWindow* documents = context.navigator.documentsDesk().documentsWindow();
    const bool documentsWindowShown = documents && documents->isVisible();
    // documentsWindowShown is passed through to ConfirmExit, which decides whether to ask.
    return ConfirmExit(context.dialogs, context.session.dataPath, documentsWindowShown);
}

}  // namespace qm::ui
