#include "ui/side_windows/side_window_links.h"

#include "app/help/context_help.h"
#include "app/help/help_file.h"
#include "ui/main_screen/main_screen.h"

namespace qm::ui {

// The parties summary and the context help belong to the main screen and the
// help texts; these are the single places the side windows reach them from.
void ShowPartiesSummaryFrom(MainScreen& mainScreen) { mainScreen.ShowPartiesSummary(); }

void ShowSectionHelpFrom(MainScreen& mainScreen, MainSection section) {
    // The help topic of a main-screen section carries the section's number.
    AppContext& context = mainScreen.context();
    ShowContextHelp(context.dialogs, context.session.dataPath, kMainHelpFile, static_cast<int>(section));
}

}  // namespace qm::ui
