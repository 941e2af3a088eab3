#include "app/session/reset_case.h"

#include "app/session/session_pass.h"
#include "case/new_case.h"
#include "files/remembered_lawyer.h"
#include "app/session/session.h"

namespace qm {

PassOutcome ResetCase(Session& session) {
    ResetToNewCase(session.caseRecord);
    session.damagedOrigin.reset();
    // The total assets of an affidavit belong to the case it was produced for.
    session.results.affidavitTotalAssets.clear();
    MainDisplay& display = session.display;
    display.supportAmountText.clear();
    display.splitButtonCaption = "Split";
    display.payerLine.clear();
    display.payerLineVisible = false;
    LoadRememberedValues(session.caseRecord.forms, session.dataPath);
    return RunCalculationPass(session);
}

}  // namespace qm
