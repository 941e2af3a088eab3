// What the side windows call on the rest of the program: the parties summary
// (from the column headings) and the context help of a section.
#pragma once

#include <string>

namespace qm::ui {

class MainWindow;

// The parties summary message, as a click on a main screen heading shows it.
void ShowPartiesSummaryFrom(MainWindow& mainWindow);

// The help of a section of the sections list, e.g. "- Calculation Overrides".
void ShowSectionHelpFrom(MainWindow& mainWindow, const std::string& sectionEntry);

}  // namespace qm::ui
