// The side windows and the file panel of the main screen, each created once
// on first use and owned by the main screen, and the commands that reach
// them from the main screen's hooks.
#pragma once

namespace qm::ui {

class AdditionalCreditsWindow;
class FilePanel;
class MainWindow;
class ProgramOverridesWindow;
class WageCalculatorWindow;

ProgramOverridesWindow& ProgramOverridesOf(MainWindow& mainWindow);
AdditionalCreditsWindow& AdditionalCreditsOf(MainWindow& mainWindow);
WageCalculatorWindow& WageCalculatorOf(MainWindow& mainWindow);
FilePanel& FilePanelOf(MainWindow& mainWindow);

// The main screen's hooks: each shows its window (or panel).
void OpenProgramOverridesFor(MainWindow& mainWindow);
void OpenAdditionalCreditsFor(MainWindow& mainWindow);
void OpenWageCalculatorFor(MainWindow& mainWindow);
void ShowFilePanelFor(MainWindow& mainWindow);

// The IPERS helper for a parent (0 noncustodial, 1 custodial).
void RunIpersCalculator(MainWindow& mainWindow, int party);

// Whether the main screen may close: the exit question and the clean-up of
// the data folder's temporary files.
bool ConfirmExitFromMainScreen(MainWindow& mainWindow);

}  // namespace qm::ui
