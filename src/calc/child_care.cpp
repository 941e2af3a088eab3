// Pass step 16: the child care credits and the net child care expense that
// the guideline deductions take.
#include <algorithm>
#include <cmath>

#include "calc/federal_credits.h"
#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "calc/settled_value.h"
#include "text/amount_text.h"

namespace qm {
namespace {

double FederalCreditRate(const ChildCareRules& rules, double earned, double adjustedGrossIncome) {
    if (rules.rateMethod == DependentCareRate::SlidingByAdjustedIncome) {
        // A point less per step or part of one above the start, down to the floor.
        const double steps = CountSteps(StepCounting::StepOrPart,
                                        Settled(adjustedGrossIncome - rules.slidingFrom), rules.slidingStep);
        return std::max(rules.slidingTopPoints - steps, rules.slidingFloorPoints) / 100.0;
    }
    // Each row applies above the previous limit and up to its own.
    for (const RateUpTo& row : rules.earnedIncomeRates) {
        if (earned <= row.upTo) return row.rate;
    }
    return rules.rateAboveTable;
}

// Iowa credit as a share of the federal credit; each row from the previous
// limit inclusive to its own exclusive, none from the last limit on.
double IowaCreditShare(const ChildCareRules& rules, double income) {
    for (const ShareBelow& row : rules.iowaShares) {
        if (income < row.below) return row.share;
    }
    return 0.0;
}

double QualifyingExpense(const ChildCareRules& rules, double expense, double childrenInCare) {
    if (childrenInCare > 1) return std::min(expense, rules.limitMoreChildren);
    if (childrenInCare == 1) return std::min(expense, rules.limitOneChild);
    return expense;
}

void ComputeCredits(const ChildCareRules& rules, const ParentInputs& parent, PartyResults& results) {
    const double federal = ComputedDependentCareCredit(rules, parent, results);
    if (federal == 0) {
        results.federalChildCareCreditComputed = 0.0;
        results.stateChildCareCreditComputed = 0.0;
        results.childCareCreditsComputed = 0.0;
        return;
    }
    const double shareIncome = rules.iowaShareBase == IowaShareBase::StateNetIncome
                                   ? static_cast<double>(results.stateNetIncome)
                                   : static_cast<double>(results.stateGrossIncome);
    const double state = IowaCreditShare(rules, Settled(shareIncome)) * federal;
    results.federalChildCareCreditComputed = federal;
    results.stateChildCareCreditComputed = state;
    results.childCareCreditsComputed = federal + state;
}

// The four child care overrides; each one in force replaces its value.
void ApplyOverrides(const TaxOverrides& overrides, PartyResults& results) {
    if (IsOverridden(overrides.childCareFederalCreditOverride)) {
        results.federalChildCareCredit = LeadingNumber(overrides.childCareFederalCreditOverride);
    }
    if (IsOverridden(overrides.childCareStateCreditOverride)) {
        results.stateChildCareCredit = LeadingNumber(overrides.childCareStateCreditOverride);
    }
    if (IsOverridden(overrides.childCareStateRefundOverride)) {
        results.stateChildCareRefund = LeadingNumber(overrides.childCareStateRefundOverride);
    }
    if (IsOverridden(overrides.childCareNetExpenseOverride)) {
        results.netChildCareExpense = LeadingNumber(overrides.childCareNetExpenseOverride);
    }
}

double AllowedStateCredit(const ChildCareRules& rules, double computed, double stateTax) {
    if (rules.iowaRefund == IowaRefund::AllNotAllowed) return std::max(0.0, std::min(computed, stateTax));
    const double allowed = std::abs(std::min(computed, stateTax));
    return stateTax == 0 ? 0.0 : allowed;
}

double StateRefund(const ChildCareRules& rules, double computed, double allowed, double stateTax,
                   bool creditOverridden) {
    if (rules.iowaRefund == IowaRefund::AllNotAllowed) {
        // An entered credit stands for the whole credit.
        return creditOverridden ? 0.0 : Settled(computed - allowed);
    }
    // The part of the computed Iowa credit beyond the tax is refunded, but
    // only when the tax is not greater than that part.
    const double beyondTax = Settled(computed - stateTax);
    return stateTax > beyondTax ? 0.0 : beyondTax;
}

// `federalLimit` is the tax the federal credit may take.
void AllowCredits(const ChildCareRules& rules, const TaxOverrides& overrides, double federalLimit,
                  PartyResults& results) {
    const double stateTax = results.stateTax;
    const double expense = results.childCareExpense;

    // An override of a credit stands for the computed credit as well, so the
    // refund follows it.
    results.federalChildCareCredit =
        std::min(static_cast<double>(results.federalChildCareCreditComputed), federalLimit);
    if (IsOverridden(overrides.childCareFederalCreditOverride)) {
        results.federalChildCareCredit = LeadingNumber(overrides.childCareFederalCreditOverride);
        results.federalChildCareCreditComputed = static_cast<double>(results.federalChildCareCredit);
    }

    results.stateChildCareCredit =
        AllowedStateCredit(rules, results.stateChildCareCreditComputed, stateTax);
    const bool stateOverridden = IsOverridden(overrides.childCareStateCreditOverride);
    if (stateOverridden) {
        results.stateChildCareCredit = LeadingNumber(overrides.childCareStateCreditOverride);
        results.stateChildCareCreditComputed = static_cast<double>(results.stateChildCareCredit);
    }

    results.stateChildCareRefund = StateRefund(rules, results.stateChildCareCreditComputed,
                                               results.stateChildCareCredit, stateTax, stateOverridden);
    if (IsOverridden(overrides.childCareStateRefundOverride)) {
        results.stateChildCareRefund = LeadingNumber(overrides.childCareStateRefundOverride);
    }

    results.netChildCareExpense = expense - results.federalChildCareCredit -
                                  results.stateChildCareCredit - results.stateChildCareRefund;
    if (expense == 0) {
        results.federalChildCareCredit = 0.0;
        results.stateChildCareCredit = 0.0;
        results.stateChildCareRefund = 0.0;
        results.netChildCareExpense = 0.0;
    }
    // Overrides win even when there is no expense.
    ApplyOverrides(overrides, results);
}

}  // namespace

double ComputedDependentCareCredit(const ChildCareRules& rules, const ParentInputs& parent,
                                   const PartyResults& results) {
    const double earned = Settled(EarnedIncome(rules.earnedIncome, parent, results.halfSelfEmploymentTax));
    const double childrenInCare = LeadingNumber(parent.childrenInChildCare);
    if (earned == 0 || (rules.noCreditWithoutChildrenInCare && childrenInCare == 0)) return 0.0;
    double qualifying = QualifyingExpense(rules, LeadingNumber(parent.childCareExpense), childrenInCare);
    if (rules.limitedToEarnedIncome) qualifying = std::min(qualifying, earned);
    return FederalCreditRate(rules, earned, results.federalAdjustedGrossIncome) * qualifying;
}

void StepChildCare(PassContext& ctx, Party party) {
    const TaxRules& rules = ctx.rules();
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& results = ctx.results().of(party);
    results.childCareExpense = LeadingNumber(parent.childCareExpense);
    ComputeCredits(rules.childCare, parent, results);

    // Taken before the child tax credit, the credit is limited by the tax
    // before credits; otherwise by the final federal tax.
    double federalLimit = results.federalTax;
    if (rules.childCare.beforeChildTaxCredit) {
        if (const auto split = SplitFederalCredits(rules, ctx.caseRecord(), party, results)) {
            federalLimit = split->taxBeforeCredits;
        }
    }
    AllowCredits(rules.childCare, ctx.caseRecord().overridesOf(party), federalLimit, results);
}

}  // namespace qm
