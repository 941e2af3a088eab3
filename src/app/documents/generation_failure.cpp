/*
 * Decides whether a calculation pass left printable figures and which step number its failure
 * reports. It also saves and restores the session parts a document's passes may change, restoring
 * them before the failure message is shown.
 */
#include "app/documents/generation_failure.h"

#include "documents/document_delivery.h"
#include "app/session/session.h"

namespace qm {
namespace {

// The one step that reports a failed table and lets the pass go on.
constexpr int kEarnedIncomeCreditStep = 5;

}  // namespace

bool PassGaveCompleteFigures(const PassOutcome& pass) {
    return pass.completed && !pass.dataRecoveryNeeded;
}

int FailedPassStep(const PassOutcome& pass) {
    // A completed pass fails only through a table it went on without, so step 5 is reported; a
    // pass stopped at step 3 reports 3.
    return pass.completed ? kEarnedIncomeCreditStep : pass.stoppedAtStep;
}

CaseState SaveCaseState(const Session& session) {
    return CaseState{session.caseRecord, session.results, session.display};
}

void RestoreCaseState(Session& session, const CaseState& state) {
    session.caseRecord = state.caseRecord;
    session.results = state.results;
    session.display = state.display;
}

PassOutcome ReportFailedPass(Session& session, const CaseState& before, Dialogs& dialogs, DocumentKind kind,
                             const PassOutcome& failed, int section) {
    RestoreCaseState(session, before);
    dialogs.ShowMessage(DocumentErrorMessage(kind, FailedPassStep(failed), section));
    return failed;
}

}  // namespace qm
