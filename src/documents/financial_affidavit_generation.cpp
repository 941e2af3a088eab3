// The Financial Affidavit command; kept apart from the composer so that the
// text can be built and checked without a calculation pass.
#include "documents/current_document.h"
#include "documents/financial_affidavit.h"
#include "documents/generation_failure.h"

namespace qm {

// Marks the affidavit as the current document, saves the case state and runs one calculation pass.
// When that pass lacks complete figures, the saved state is restored and the error is shown with
// section 0. The returned outcome then has composed left false and no text.
PreparedDocument PrepareFinancialAffidavit(Session& session, Dialogs& dialogs) {
    PreparedDocument outcome;
    MarkCurrentDocument(session, DocumentKind::FinancialAffidavit);
    const CaseState before = SaveCaseState(session);
    outcome.pass = RunCalculationPass(session);
    if (!PassGaveCompleteFigures(outcome.pass)) {
        ReportFailedPass(session, before, dialogs, DocumentKind::FinancialAffidavit, outcome.pass, 0);
        return outcome;
    }
    const FinancialAffidavitText document = ComposeFinancialAffidavit(session.caseRecord, session.results);
    // The total the composer printed as TOTAL ASSETS is stored in the session's results, so the
    // session holds the same figure the document shows.
    session.results.affidavitTotalAssets = document.totalAssets;
    outcome.text = document.text;
    outcome.composed = true;
    return outcome;
}

// Delivery runs only when preparation composed the document. Otherwise the outcome carries the
// failed pass and an empty delivery.
GenerationOutcome GenerateFinancialAffidavit(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                             const DeliveryHooks& hooks) {
    const PreparedDocument prepared = PrepareFinancialAffidavit(session, dialogs);
    GenerationOutcome outcome{prepared.pass, prepared.composed, {}};
    if (prepared.composed) {
        outcome.delivery = DeliverDocument(prepared.text, DocumentKind::FinancialAffidavit, session.dataPath,
                                           viewer, dialogs, hooks);
    }
    return outcome;
}

}  // namespace qm
