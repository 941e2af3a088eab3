#include "ui/side_window_links.h"

#include "ui/main_window.h"

namespace qm::ui {

// The parties summary and the context help belong to the main screen and the
// help texts; these are the single places the side windows reach them from.
void ShowPartiesSummaryFrom(MainWindow& mainWindow) { mainWindow.ShowPartiesSummary(); }

void ShowSectionHelpFrom(MainWindow&, const std::string&) {}

}  // namespace qm::ui
