// Step 15 of the pass: FICA on the flagged wages plus the full
// self-employment tax, the amount deducted from guideline income.
#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "calc/social_security_rules.h"
#include "text/amount_text.h"

namespace qm {

void StepFica(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    const std::string& overrideText = ctx.caseRecord().overridesOf(party).ficaOverride;
    PartyResults& r = ctx.results().of(party);

    const double selfEmployment = LeadingNumber(parent.selfEmploymentIncome);
    r.ficaIncome = LeadingNumber(parent.wageIncome) + selfEmployment +
                   FlaggedOtherIncome(parent, &OtherIncome::subjectToFica);
    r.ficaOnWages = EmployeeFica(r.ficaIncome - selfEmployment, ctx.rules().socialSecurity);
    r.ficaTax = r.ficaOnWages + 2.0 * r.halfSelfEmploymentTax;
    if (IsOverridden(overrideText)) r.ficaTax = LeadingNumber(overrideText);
}

}  // namespace qm
