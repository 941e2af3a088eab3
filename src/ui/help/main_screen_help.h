// Context help of the main screen and of the windows that show its help
// texts: F1 by the section chosen, the "HELP" overview with the way to the
// manual, and the F1 entry points of the affidavit screen and the Program
// Overrides window.
#pragma once

#include <QString>

#include <functional>

#include "ui/app_context.h"

class QWidget;

namespace qm::ui {

class MainWindow;

// Called once after the main screen is built: F1 on the main screen and the
// hover behaviour of its command buttons.
void InstallMainScreenHelp(MainWindow& mainWindow);

// F1 on the main screen: the file panel's own help when it is shown, the
// IPERS box while the pension helper's mark is set, otherwise the topic of
// the chosen section with what that section adds (wage calculator, IPERS and
// child care boxes, the Program Overrides window).
void ShowMainScreenHelp(MainWindow& mainWindow);

// F1 on the affidavit screen: the topic of its current section (2 to 32)
// from "affhelp.txt"; nothing for section 0.
void ShowAffidavitSectionHelp(AppContext& context, int section);

// The topic of a main screen section from "qmkhelp.txt", as the side
// windows of the calculation show it (the Program Overrides window shows
// itself again afterwards).
void ShowMainSectionHelp(MainWindow& mainWindow, int section);

// The main screen's "HELP" command: the overview question; Yes opens the
// manual, No gives the sections list the focus.
void RunHelpOverview(MainWindow& mainWindow);

// How the manual is opened: the desktop's viewer for the file by default;
// tests put a fake here. Returns whether it could be started.
using ManualOpener = std::function<bool(const QString& path)>;
void SetManualOpener(ManualOpener opener);

inline constexpr const char* kManualFile = "manual.rtf";
inline constexpr const char* kManualNotFoundMessage =
    "Unable to find the manual file called 'manual.rtf' or a program to open it.  You can also use "
    "your own word processor to view the help file 'manual.rtf'.";

}  // namespace qm::ui
