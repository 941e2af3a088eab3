// Kept apart from the composer so that composing needs no calculation code.
#include "case/split_custody_ops.h"
#include "documents/current_document.h"
#include "documents/generation_failure.h"
#include "documents/worksheet_form1.h"

namespace qm {

PreparedDocument PrepareWorksheetForm1(Session& session, Dialogs& dialogs) {
    PreparedDocument outcome;
    // Marked before the pass, so that a code left by the Analysis cannot keep
    // this pass from updating the support display.
    MarkCurrentDocument(session, DocumentKind::WorksheetForm1);
    const CaseState before = SaveCaseState(session);
    outcome.pass = RunCalculationPass(session);
    CaseRecord& c = session.caseRecord;
    if (PassGaveCompleteFigures(outcome.pass) && c.split.isOn()) {
        outcome.pass = RefreshSplitCustody(session);
    }
    if (!PassGaveCompleteFigures(outcome.pass)) {
        ReportFailedPass(session, before, dialogs, DocumentKind::WorksheetForm1, outcome.pass, 0);
        return outcome;
    }

    // The worksheet prints these defaults, so the case keeps them too.
    if (c.split.isOn() && c.forms.petitionerParty.empty()) c.forms.petitionerParty = "C";
    if (c.forms.representedRole.empty()) c.forms.representedRole = "Petitioner";

    outcome.text = ComposeWorksheetForm1(session);
    outcome.composed = true;
    return outcome;
}

GenerationOutcome GenerateWorksheetForm1(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                         const DeliveryHooks& hooks) {
    const PreparedDocument prepared = PrepareWorksheetForm1(session, dialogs);
    GenerationOutcome outcome{prepared.pass, prepared.composed, {}};
    if (prepared.composed) {
        outcome.delivery = DeliverDocument(prepared.text, DocumentKind::WorksheetForm1, session.dataPath,
                                           viewer, dialogs, hooks);
    }
    return outcome;
}

}  // namespace qm
