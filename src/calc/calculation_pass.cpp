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

}  // namespace

PassOutcome CalculateResults(CaseRecord& caseRecord, const std::string& dataPath, CalcResults& results) {
    PassOutcome outcome;
    PassContext ctx{caseRecord, dataPath, results, outcome};

    // 1: clearing the screen's support amount is the caller's part.
    ForBothParents(ctx, StepFederalGrossIncome);              // 2
    ForBothParents(ctx, StepChildTaxCredit);                  // 3
    ForBothParents(ctx, StepExemptionsAndDeductions);         // 4
    for (Party party : kParties) {                            // 5
        // A failed table zeroes the noncustodial credits and goes on; the
        // step says stop only for the custodial parent.
        if (!StepEarnedIncomeCredit(ctx, party)) return Stop(outcome, 5);
    }
    ForBothParents(ctx, StepSelfEmploymentTax);               // 6
    ForBothParents(ctx, StepAdjustedGrossIncome);             // 7
    ForBothParents(ctx, StepExemptionPhaseOut);               // 8
    ForBothParents(ctx, StepFederalTaxableIncome);            // 9
    ForBothParents(ctx, StepFederalTax);                      // 10
    ForBothParents(ctx, StepIowaIncome);                      // 11
    ForBothParents(ctx, StepIowaTableTax);                    // 12
    ForBothParents(ctx, StepIowaCredits);                     // 13
    ForBothParents(ctx, StepIowaTax);                         // 14
    ForBothParents(ctx, StepFica);                            // 15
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
