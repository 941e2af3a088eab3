// The main screen's commands that change the whole case on screen: Start
// Over, Reverse and Split. Each runs its core workflow, starts the
// data-location recovery when one of the workflow's passes needs it, and
// shows the case again.
#include <QListWidget>
#include <QSignalBlocker>

#include "app/parties_summary.h"
#include "case/reset_case.h"
#include "case/reverse_parties.h"
#include "case/split_custody_ops.h"
#include "ui/main_window.h"

namespace qm::ui {

void MainWindow::StartOverOnScreen() {
    const StartOverOutcome outcome = StartOver(context_.session, context_.dialogs);
    if (!outcome.reset) return;
    editing_.Reset();
    ShowCase();
    ShowSection(0);
    context_.recalculation.ReportCommandPass(outcome.pass);
}

void MainWindow::ReverseOnScreen() {
    const int section = sections_->currentRow();
    const ReverseOutcome outcome = ReverseParties(context_.session, context_.dialogs);
    if (!outcome.reversed) return;
    ShowCase();
    context_.recalculation.ReportCommandPass(outcome.pass);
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
    Session& session = context_.session;
    if (session.caseRecord.split.isOn()) {
        const PassOutcome pass = EndSplitCustody(session);
        RefreshSupportDisplay();
        sections_->setFocus(Qt::OtherFocusReason);
        context_.recalculation.ReportCommandPass(pass);
        return;
    }
    const SplitStartOutcome outcome = StartSplitCustody(session, context_.dialogs);
    // The number of support children may have been reduced to 1.
    ShowCase();
    if (outcome.status == SplitStartStatus::started) ShowSection(0);
    if (outcome.status != SplitStartStatus::refusedForVisitation) {
        sections_->setFocus(Qt::OtherFocusReason);
    }
    context_.recalculation.ReportCommandPass(outcome.pass);
}

}  // namespace qm::ui
