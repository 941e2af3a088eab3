// The side windows and the file panel of the main screen, each created once
// on first use and owned by the main screen, and the commands that reach
// them from the main screen's hooks.
#pragma once

namespace qm::ui {

class AdditionalCreditsWindow;
class FilePanel;
class MainScreen;
class ProgramOverridesWindow;
class WageCalculatorWindow;

ProgramOverridesWindow& ProgramOverridesOf(MainScreen& mainScreen);
AdditionalCreditsWindow& AdditionalCreditsOf(MainScreen& mainScreen);
WageCalculatorWindow& WageCalculatorOf(MainScreen& mainScreen);
FilePanel& FilePanelOf(MainScreen& mainScreen);

// The main screen's hooks: each shows its window (or panel).
void OpenProgramOverridesFor(MainScreen& mainScreen);
void OpenAdditionalCreditsFor(MainScreen& mainScreen);
void OpenWageCalculatorFor(MainScreen& mainScreen);
void ShowFilePanelFor(MainScreen& mainScreen);

// The IPERS helper for a parent (0 noncustodial, 1 custodial).
void RunIpersCalculator(MainScreen& mainScreen, int party);

// Whether the main screen may close: the exit question and the clean-up of
// the data folder's temporary files.
bool ConfirmExitFromMainScreen(MainScreen& mainScreen);

}  // namespace qm::ui
