// Steps 17 to 19 of the pass: the qualified additional dependents deduction,
// the total deductions and the net incomes the guideline is applied to.
#include <array>
#include <cmath>

#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "text/amount_text.h"

namespace qm {

namespace {
constexpr std::array<double, 6> kAdditionalDependentsDeduction = {0, 1620, 2556, 3348, 3960, 4596};
}  // namespace

void StepAdditionalDependents(PassContext& ctx, Party party) {
    const double dependents =
        std::floor(LeadingNumber(ctx.caseRecord().parent(party).qualifiedAdditionalDependents));
    const std::size_t row = dependents >= 5 ? 5 : static_cast<std::size_t>(dependents);
    ctx.results().of(party).additionalDependentsDeduction = kAdditionalDependentsDeduction[row];
}

void StepTotalDeductions(PassContext& ctx, Party party) {
    const ParentInputs& p = ctx.caseRecord().parent(party);
    PartyResults& r = ctx.results().of(party);
    // Prior spousal support is deducted here whether or not it stays taxable.
    r.totalDeductions = LeadingNumber(p.unionDues) + LeadingNumber(p.mandatoryPension) +
                        LeadingNumber(p.medicalInsurance) + LeadingNumber(p.unreimbursedMedical) +
                        LeadingNumber(p.priorChildSupport) + LeadingNumber(p.priorSpousalSupport) +
                        LeadingNumber(p.priorMedicalSupport) + r.netChildCareExpense +
                        r.additionalDependentsDeduction;
}

void StepNetIncome(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& r = ctx.results().of(party);
    r.guidelineGrossIncome = MainIncomeAmounts(parent) + PositiveOtherIncome(parent);
    const double net = r.guidelineGrossIncome - r.federalTax - r.stateTax - r.ficaTax -
                       r.totalDeductions + r.federalEic + r.additionalChildTaxCredit;
    r.netAnnualIncome = net < 0 ? 0.0 : net;
    r.netMonthlyIncome = r.netAnnualIncome / 12.0;
}

}  // namespace qm
