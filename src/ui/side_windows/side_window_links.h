// What the side windows call on the rest of the program: the parties summary
// (from the column headings) and the context help of a section.
#pragma once

#include "ui/session/navigator.h"

namespace qm::ui {

class MainScreen;

// The parties summary message, as a click on a main screen heading shows it.
void ShowPartiesSummaryFrom(MainScreen& mainScreen);

// The help of a section of the main screen's sections list.
void ShowSectionHelpFrom(MainScreen& mainScreen, MainSection section);

}  // namespace qm::ui
