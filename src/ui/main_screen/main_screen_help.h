// Help on the main screen: F1 by the section chosen, and the "HELP"
// overview with the way to the manual.
#pragma once

#include <QString>

#include <functional>

#include "ui/session/app_context.h"

class QWidget;

namespace qm::ui {

class MainScreen;

// Called once after the main screen is built: F1 on the main screen.
void InstallMainScreenHelp(MainScreen& mainScreen);

// F1 on the main screen: the file panel's own help when it is shown, the
// IPERS box while the pension helper's mark is set, otherwise the topic of
// the chosen section with what that section adds (wage calculator, IPERS and
// child care boxes, the Program Overrides window).
void ShowMainScreenHelp(MainScreen& mainScreen);

// The main screen's "HELP" command: the overview question; Yes opens the
// manual, No gives the sections list the focus.
void RunHelpOverview(MainScreen& mainScreen);

// How the manual is opened: the desktop's viewer for the file by default;
// tests put a fake here. Returns whether it could be started.
using ManualOpener = std::function<bool(const QString& path)>;
void SetManualOpener(ManualOpener opener);

inline constexpr const char* kManualFile = "manual.rtf";
inline constexpr const char* kManualNotFoundMessage =
    "Unable to find the manual file called 'manual.rtf' or a program to open it.  You can also use "
    "your own word processor to view the help file 'manual.rtf'.";

}  // namespace qm::ui
