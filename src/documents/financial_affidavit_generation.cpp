// The Financial Affidavit command; kept apart from the composer so that the
// text can be built and checked without a calculation pass.
#include "documents/financial_affidavit.h"
#include "documents/generation_failure.h"

namespace qm {

PassOutcome GenerateFinancialAffidavit(Session& session, DocumentViewer& viewer, Dialogs& dialogs) {
    session.currentDocument = document_code::kFinancialAffidavit;
    const CaseState before = SaveCaseState(session);
    const PassOutcome outcome = RunCalculationPass(session);
    if (!outcome.completed) {
        return ReportFailedPass(session, before, dialogs, DocumentKind::FinancialAffidavit, outcome, 0);
    }
    const FinancialAffidavitText document = ComposeFinancialAffidavit(session.caseRecord, session.results);
    session.results.affidavitTotalAssets = document.totalAssets;
    DeliverDocument(document.text, DocumentKind::FinancialAffidavit, session.dataPath, viewer, dialogs);
    return outcome;
}

}  // namespace qm
