// Step 6 of the pass: half of the self-employment tax, an adjustment to the
// federal and Iowa incomes.
#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "calc/social_security_rules.h"
#include "text/amount_text.h"

namespace qm {

void StepSelfEmploymentTax(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& r = ctx.results().of(party);
    const SelfEmploymentIncomes incomes{
        .selfEmployment = LeadingNumber(parent.selfEmploymentIncome),
        .federalGrossIncome = r.federalGrossIncome,
        .socialSecurityWages = SocialSecurityWages(parent),
    };
    r.halfSelfEmploymentTax = 0.5 * SelfEmploymentTax(ctx.rules().socialSecurity, incomes);
}

}  // namespace qm
