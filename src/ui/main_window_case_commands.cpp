// The main screen's commands that change the whole case on screen: Start
// Over, Reverse and Split. The controller runs each; the screen then puts
// its sections list where the command leaves the user.
#include <QListWidget>
#include <QSignalBlocker>

#include "ui/main_window.h"
#include "app/start_over.h"

namespace qm::ui {

void MainWindow::StartOverOnScreen() {
    if (controller_.StartOver()) ShowSection(0);
}

void MainWindow::ReverseOnScreen() {
    const int section = sections_->currentRow();
    if (!controller_.Reverse()) return;
    if (context_.session.caseRecord.split.isOn()) return;
    ShowPartiesSummary();
    // Back at the section the user was in; the entries that open other
    // windows are not opened again.
    if (section == 8 || section >= 10) {
        const QSignalBlocker blocker(sections_);
        sections_->setCurrentRow(section);
    } else {
        ShowSection(section);
    }
}

void MainWindow::SplitOnScreen() {
    const CaseController::SplitChange change = controller_.ToggleSplitCustody();
    if (change == CaseController::SplitChange::Started) ShowSection(0);
    if (change != CaseController::SplitChange::RefusedForVisitation) sections_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qm::ui
