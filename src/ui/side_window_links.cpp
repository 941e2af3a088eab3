#include "ui/side_window_links.h"

#include <QListWidget>

#include "app/context_help.h"
#include "app/help_file.h"
#include "ui/main_window.h"

namespace qm::ui {

// The parties summary and the context help belong to the main screen and the
// help texts; these are the single places the side windows reach them from.
void ShowPartiesSummaryFrom(MainWindow& mainWindow) { mainWindow.ShowPartiesSummary(); }

void ShowSectionHelpFrom(MainWindow& mainWindow, const std::string& sectionEntry) {
    // The help topic of a main-screen section carries the section's number.
    auto* sections = mainWindow.findChild<QListWidget*>(QStringLiteral("sectionsList"));
    if (!sections) return;
    const auto found = sections->findItems(QString::fromStdString(sectionEntry), Qt::MatchExactly);
    if (found.isEmpty()) return;
    AppContext& context = mainWindow.context();
    ShowContextHelp(context.dialogs, context.session.dataPath, kMainHelpFile, sections->row(found.first()));
}

}  // namespace qm::ui
