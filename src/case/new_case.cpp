#include "case/new_case.h"

#include "case/affidavit_reset.h"
#include "case/forms_info_ops.h"

namespace qm {

void ResetToNewCase(CaseRecord& c) {
    const CaseRecord defaults;
    // Names, amounts, other-income lines, counts, choices, the support
    // children and the visitation band.
    c.parents = defaults.parents;
    c.childrenForSupport = defaults.childrenForSupport;
    c.visitationBand = defaults.visitationBand;
    ResetForNewCase(c.forms);
    ResetAffidavit(c.affidavit);
    c.split.splitMode = 0;
    c.split.splitPayer.clear();
    c.split.splitNetSupportText = "0";
    c.credits = defaults.credits;
    c.freezeChildTaxCredit = false;
    c.overrides = defaults.overrides;
    c.keepSpousalSupportTaxable = false;
    c.taxRuleSet = defaults.taxRuleSet;
    // showWeeklyAmountOnForm1 is a documents-window option, kept across cases.
}

}  // namespace qm
