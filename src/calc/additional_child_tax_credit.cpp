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
    const ParentInputs& parent = record.parent(party);
    const double credit = LeadingNumber(record.creditsOf(party).additionalFederalCredit.amount);
    RefundableCreditInputs in;
    in.unusedCredit = credit - split->childTaxCreditUsed;
    in.earnedIncome = EarnedIncome(ctc.earnedIncome, parent, r.halfSelfEmploymentTax);
    in.qualifyingChildren = LeadingNumber(parent.taxDependentChildren) -
                            LeadingNumber(record.creditsOf(party).dependentsAge17AndOlder);
    in.payrollTaxes = r.ficaOnWages + r.halfSelfEmploymentTax;
    in.earnedIncomeCredit = r.federalEic;
    return RefundableChildTaxCredit(ctc, in);
}

}  // namespace

double RefundableChildTaxCredit(const ChildTaxCreditRules& rules, const RefundableCreditInputs& in) {
    const double unused = std::max(0.0, in.unusedCredit);
    if (!rules.refundable || unused == 0) return 0.0;
    double refundable = rules.refundableShare * std::max(0.0, in.earnedIncome - rules.refundableEarnedIncomeFloor);
    if (in.qualifyingChildren >= rules.payrollTaxRuleFromChildren) {
        refundable = std::max(refundable, in.payrollTaxes - in.earnedIncomeCredit);
    }
    return std::min(unused, refundable);
}

void StepAdditionalChildTaxCredit(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    r.additionalChildTaxCredit = AdditionalChildTaxCredit(ctx.rules(), ctx.caseRecord(), party, r);
}

}  // namespace qm
