// Pass step 16: the child care credits and the net child care expense that
// the guideline deductions take.
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/pass_steps.h"
#include "calc/settled_value.h"
#include "text/amount_text.h"

namespace qm {
namespace {

struct RateUpTo {
    double upTo;
    double rate;
};

// Federal credit rate by earned income; each row applies above the previous
// limit and up to its own. Above 28,000 the rate is 20 %.
constexpr std::array<RateUpTo, 10> kFederalCreditRates = {{
    {10000, 0.30}, {12000, 0.29}, {14000, 0.28}, {16000, 0.27}, {18000, 0.26},
    {20000, 0.25}, {22000, 0.24}, {24000, 0.23}, {26000, 0.22}, {28000, 0.21},
}};

double FederalCreditRate(double earned) {
    for (const RateUpTo& row : kFederalCreditRates) {
        if (earned <= row.upTo) return row.rate;
    }
    return 0.20;
}

struct ShareBelow {
    double below;
    double share;
};

// Iowa credit as a share of the federal credit by Iowa gross income; each row
// from the previous limit inclusive to its own exclusive. From 40,000 on: none.
constexpr std::array<ShareBelow, 5> kIowaCreditShares = {{
    {10000, 0.75}, {20000, 0.65}, {25000, 0.55}, {35000, 0.50}, {40000, 0.40},
}};

double IowaCreditShare(double stateGrossIncome) {
    for (const ShareBelow& row : kIowaCreditShares) {
        if (stateGrossIncome < row.below) return row.share;
    }
    return 0.0;
}

double QualifyingExpense(double expense, double childrenInCare) {
    if (childrenInCare > 1) return std::min(expense, 4800.0);
    if (childrenInCare == 1) return std::min(expense, 2400.0);
    return expense;
}

void ComputeCredits(const ParentInputs& parent, PartyResults& results) {
    const double earned =
        Settled(LeadingNumber(parent.wageIncome) + LeadingNumber(parent.selfEmploymentIncome));
    if (earned == 0) {
        results.federalChildCareCreditComputed = 0.0;
        results.stateChildCareCreditComputed = 0.0;
        results.childCareCreditsComputed = 0.0;
        return;
    }
    const double qualifying =
        QualifyingExpense(results.childCareExpense, LeadingNumber(parent.childrenInChildCare));
    const double federal = FederalCreditRate(earned) * qualifying;
    const double state = IowaCreditShare(Settled(results.stateGrossIncome)) * federal;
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

void AllowCredits(const TaxOverrides& overrides, PartyResults& results) {
    const double federalTax = results.federalTax;
    const double stateTax = results.stateTax;
    const double expense = results.childCareExpense;

    // The credits are limited by the final taxes; an override of a credit
    // stands for the computed credit as well, so the refund follows it.
    results.federalChildCareCredit =
        std::min(static_cast<double>(results.federalChildCareCreditComputed), federalTax);
    if (IsOverridden(overrides.childCareFederalCreditOverride)) {
        results.federalChildCareCredit = LeadingNumber(overrides.childCareFederalCreditOverride);
        results.federalChildCareCreditComputed = static_cast<double>(results.federalChildCareCredit);
    }

    double stateCredit =
        std::abs(std::min(static_cast<double>(results.stateChildCareCreditComputed), stateTax));
    if (stateTax == 0) stateCredit = 0.0;
    results.stateChildCareCredit = stateCredit;
    if (IsOverridden(overrides.childCareStateCreditOverride)) {
        results.stateChildCareCredit = LeadingNumber(overrides.childCareStateCreditOverride);
        results.stateChildCareCreditComputed = static_cast<double>(results.stateChildCareCredit);
    }

    // The part of the computed Iowa credit beyond the tax is refunded, but
    // only when the tax is not greater than that part.
    const double beyondTax = Settled(results.stateChildCareCreditComputed - stateTax);
    results.stateChildCareRefund = stateTax > beyondTax ? 0.0 : beyondTax;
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

void StepChildCare(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& results = ctx.results().of(party);
    results.childCareExpense = LeadingNumber(parent.childCareExpense);
    ComputeCredits(parent, results);
    AllowCredits(ctx.caseRecord().overridesOf(party), results);
}

}  // namespace qm
