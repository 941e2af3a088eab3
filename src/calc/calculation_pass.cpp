// One calculation pass: 22 steps in a fixed order, each done for the
// noncustodial parent and then the custodial parent before the next starts.
#include "calc/calculation_pass.h"

#include "calc/pass_steps.h"

namespace qm {
namespace {

using PartyStep = void (*)(PassContext&, Party);

void ForBothParents(PassContext& ctx, PartyStep step) {
    for (Party party : kParties) step(ctx, party);
}

PassOutcome& Stop(PassOutcome& outcome, int step) {
    outcome.completed = false;
    outcome.stoppedAtStep = step;
    return outcome;
}

// A failed table zeroes the noncustodial credits and goes on; the step says
// stop only for the custodial parent.
bool EarnedIncomeCredits(PassContext& ctx) {
    for (Party party : kParties) {
        if (!StepEarnedIncomeCredit(ctx, party)) return false;
    }
    return true;
}

}  // namespace

PassOutcome CalculateResults(CaseRecord& caseRecord, const std::string& dataPath, CalcResults& results) {
    PassOutcome outcome;
    PassContext ctx{caseRecord, dataPath, results, outcome};
    const TaxRules& rules = ctx.rules();
    // Credits measured on the adjusted gross income, or on an earned income
    // net of half the self-employment tax, wait until those are known.
    const bool childTaxCreditLater = rules.childTaxCredit.measuredOn == CreditIncome::AdjustedGrossIncome;
    const bool eicLater = rules.eic.adjustedGrossIncomeTest || rules.eic.earnedIncome.lessHalfSelfEmploymentTax;

    // 1: clearing the screen's support amount is the caller's part.
    ForBothParents(ctx, StepFederalGrossIncome);              // 2
    if (!childTaxCreditLater) ForBothParents(ctx, StepChildTaxCredit);  // 3
    ForBothParents(ctx, StepExemptionsAndDeductions);         // 4
    if (!eicLater && !EarnedIncomeCredits(ctx)) return Stop(outcome, 5);  // 5
    ForBothParents(ctx, StepSelfEmploymentTax);               // 6
    ForBothParents(ctx, StepAdjustedGrossIncome);             // 7
    if (childTaxCreditLater) ForBothParents(ctx, StepChildTaxCredit);
    if (eicLater && !EarnedIncomeCredits(ctx)) return Stop(outcome, 5);
    ForBothParents(ctx, StepExemptionPhaseOut);               // 8
    ForBothParents(ctx, StepFederalTaxableIncome);            // 9
    ForBothParents(ctx, StepFederalTax);                      // 10
    ForBothParents(ctx, StepIowaIncome);                      // 11
    ForBothParents(ctx, StepIowaTableTax);                    // 12
    ForBothParents(ctx, StepIowaCredits);                     // 13
    ForBothParents(ctx, StepIowaTax);                         // 14
    ForBothParents(ctx, StepFica);                            // 15
    ForBothParents(ctx, StepAdditionalChildTaxCredit);
    ForBothParents(ctx, StepChildCare);                       // 16
    ForBothParents(ctx, StepAdditionalDependents);            // 17
    ForBothParents(ctx, StepTotalDeductions);                 // 18
    ForBothParents(ctx, StepNetIncome);                       // 19
    if (!StepGuidelinePercentage(ctx)) return Stop(outcome, 20);  // 20
    StepMonthlySupport(ctx);                                  // 21
    StepExtraordinaryVisitation(ctx);                         // 22
    return outcome;
}

}  // namespace qm
