// The refundable additional child tax credit: the part of the child tax
// credit the tax could not take, paid out up to a share of the earned income
// above a floor or, with enough children, up to the payroll taxes less the
// earned income credit. Added to net income like the earned income credit.
#include <algorithm>

#include "calc/federal_credits.h"
#include "calc/pass_steps.h"
#include "text/amount_text.h"

namespace qm {
namespace {

double AdditionalChildTaxCredit(const TaxRules& rules, const CaseRecord& record, Party party,
                                const PartyResults& r) {
    const ChildTaxCreditRules& ctc = rules.childTaxCredit;
    // With the credit frozen the amount is the user's own, not the child tax credit.
    if (!ctc.refundable || record.freezeChildTaxCredit) return 0.0;
    const auto split = SplitFederalCredits(rules, record, party, r);
    if (!split) return 0.0;
    const double credit = LeadingNumber(record.creditsOf(party).additionalFederalCredit.amount);
    const double unused = std::max(0.0, credit - split->childTaxCreditUsed);
    if (unused == 0) return 0.0;

    const ParentInputs& parent = record.parent(party);
    const double earned = EarnedIncome(ctc.earnedIncome, parent, r.halfSelfEmploymentTax);
    double refundable = ctc.refundableShare * std::max(0.0, earned - ctc.refundableEarnedIncomeFloor);
    const double children = std::max(0.0, LeadingNumber(parent.taxDependentChildren) -
                                              LeadingNumber(record.creditsOf(party).dependentsAge17AndOlder));
    if (children >= ctc.payrollTaxRuleFromChildren) {
        const double payrollTaxes = std::max(0.0, r.ficaOnWages + r.halfSelfEmploymentTax - r.federalEic);
        refundable = std::max(refundable, payrollTaxes);
    }
    return std::min(unused, refundable);
}

}  // namespace

void StepAdditionalChildTaxCredit(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    r.additionalChildTaxCredit = AdditionalChildTaxCredit(ctx.rules(), ctx.caseRecord(), party, r);
}

}  // namespace qm
