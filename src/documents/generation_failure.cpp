/*
 * Builds the message a document generator shows when a calculation pass fails, and copies the case
 * record, results and main display into and out of a CaseState. ReportFailedPass ties the two
 * together: it first puts back the state saved before the pass, then shows the message with the
 * step at which the pass stopped. A generator must therefore save the state before it runs its
 * first pass.
 */
#include "documents/generation_failure.h"

namespace qm {
namespace {

const char* ErrorPrefix(DocumentKind kind) {
    switch (kind) {
        // Each listed document kind has its own prefix. ClientQuestionnaire breaks out of the
        // switch to the generic prefix below it.
        case DocumentKind::WorksheetForm1: return "An error occured generating Worksheet Form #1.  Error code: ";
        case DocumentKind::WorksheetForm2: return "An error occured generating Worksheet Form #2.  Error code: ";
        case DocumentKind::CoverPage: return "An error occured generating the Cover Page.  Error code: ";
        case DocumentKind::FinancialAffidavit:
            return "An error occured generating the Financial Affidavit.  Error code: ";
        case DocumentKind::Analysis: return "An error occured generating the analysis. Error code: ";
        case DocumentKind::ClientQuestionnaire: break;
    }
    return "An error occured generating the document.  Error code: ";
}

}  // namespace

CaseState SaveCaseState(const Session& session) {
    return CaseState{session.caseRecord, session.results, session.display};
}

void RestoreCaseState(Session& session, const CaseState& state) {
    session.caseRecord = state.caseRecord;
    session.results = state.results;
    session.display = state.display;
}

std::string GenerationErrorMessage(DocumentKind kind, int errorNumber, int section) {
    // For example, WorksheetForm1 with error 12 and section 0 gives the Form #1 prefix followed by
    // "12, 0".
    return ErrorPrefix(kind) + std::to_string(errorNumber) + ", " + std::to_string(section);
}

PassOutcome ReportFailedPass(Session& session, const CaseState& before, Dialogs& dialogs, DocumentKind kind,
                             const PassOutcome& failed, int section) {
    // The case is restored first, so the message is shown with the case already back as it was
    // before the document.
    RestoreCaseState(session, before);
    dialogs.ShowMessage(GenerationErrorMessage(kind, failed.stoppedAtStep, section));
    return failed;
}

}  // namespace qm
