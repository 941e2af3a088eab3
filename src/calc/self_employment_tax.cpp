// Step 6 of the pass: half of the self-employment tax, an adjustment to the
// federal and Iowa incomes.
#include "calc/pass_steps.h"
#include "calc/social_security_rules.h"
#include "text/amount_text.h"

namespace qm {

void StepSelfEmploymentTax(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    const double selfEmployment = LeadingNumber(ctx.caseRecord().parent(party).selfEmploymentIncome);
    r.halfSelfEmploymentTax = 0.5 * SelfEmploymentTax(selfEmployment, r.federalGrossIncome);
}

}  // namespace qm
