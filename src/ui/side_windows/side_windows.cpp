/*
 * Accessors and commands that reach the side windows and the file panel of a main screen. Each
 * accessor goes through the main screen's context to the navigator, which hands out that window,
 * and each command calls the window's own opening method. The remaining two functions hand work to
 * the case controller and to the exit confirmation.
 */
#include "ui/side_windows/side_windows.h"

#include "app/start_up/exit_cleanup.h"
#include "ui/side_windows/additional_credits_window.h"
#include "ui/session/case_controller.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/file_panel/file_panel.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "ui/side_windows/program_overrides_window.h"
#include "ui/calculators/wage_calculator_window.h"

namespace qm::ui {

ProgramOverridesWindow& ProgramOverridesOf(MainScreen& mainScreen) {
    return mainScreen.context().navigator.programOverrides();
}
AdditionalCreditsWindow& AdditionalCreditsOf(MainScreen& mainScreen) {
    return mainScreen.context().navigator.additionalCredits();
}
WageCalculatorWindow& WageCalculatorOf(MainScreen& mainScreen) {
    return mainScreen.context().navigator.wageCalculator();
}
FilePanel& FilePanelOf(MainScreen& mainScreen) { return mainScreen.context().navigator.filePanel(); }

void OpenProgramOverridesFor(MainScreen& mainScreen) { ProgramOverridesOf(mainScreen).Open(); }
void OpenAdditionalCreditsFor(MainScreen& mainScreen) { AdditionalCreditsOf(mainScreen).Open(); }
void OpenWageCalculatorFor(MainScreen& mainScreen) { WageCalculatorOf(mainScreen).Open(); }
void ShowFilePanelFor(MainScreen& mainScreen) { FilePanelOf(mainScreen).ShowFilePanel(); }

void RunIpersCalculator(MainScreen& mainScreen, int party) {
    // The sections list takes the focus before the calculator runs.
    mainScreen.FocusSectionsList();
    // Only 0 maps to the noncustodial parent; any other value, not just 1, maps to the custodial
    // one.
    mainScreen.context().controller.RunIpersCalculator(party == 0 ? Party::NC : Party::C);
}

bool ConfirmExitFromMainScreen(MainScreen& mainScreen) {
    AppContext& context = mainScreen.context();
    // With the documents window shown the program ends without the question.
    const ViewingAndPrintingWindow* documents = context.navigator.documentsDesk().documentsWindow();
    const bool documentsWindowShown = documents && documents->isVisible();
    // The shown flag lets ConfirmExit skip its question, as the comment above says, while the data
    // path and dialogs still go to it.
    return ConfirmExit(context.dialogs, context.session.dataPath, documentsWindowShown);
}

}  // namespace qm::ui
