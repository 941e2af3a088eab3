#include "case/reset_case.h"

#include <utility>

#include "case/affidavit_reset.h"
#include "case/forms_info_ops.h"
#include "case/remembered_lawyer.h"

namespace qm {

PassOutcome ResetCase(Session& session) {
    CaseRecord& c = session.caseRecord;
    MainDisplay& display = session.display;
    const CaseRecord defaults;

    // Names, amounts, other-income lines, counts, choices, the support
    // children and the visitation band.
    c.parents = defaults.parents;
    c.childrenForSupport = defaults.childrenForSupport;
    c.visitationBand = defaults.visitationBand;

    ResetForNewCase(c.forms);
    display.supportAmountText.clear();
    resetAffidavit(c.affidavit);
    // The total assets of an affidavit belong to the case it was produced for.
    session.results.affidavitTotalAssets.clear();

    c.split.splitMode = 0;
    c.split.splitPayer.clear();
    c.split.splitNetSupportText = "0";
    display.splitButtonCaption = "Split";
    display.payerLine.clear();
    display.payerLineVisible = false;

    c.credits = defaults.credits;
    c.freezeChildTaxCredit = false;
    c.overrides = defaults.overrides;
    c.keepSpousalSupportTaxable = false;
    // showWeeklyAmountOnForm1 is a documents-window option, kept across cases.

    LoadRememberedValues(c.forms, session.dataPath);
    return RunCalculationPass(session);
}

}  // namespace qm
