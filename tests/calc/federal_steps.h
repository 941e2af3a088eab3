// Runs the federal and self-employment steps of a pass in their pass order,
// for tests that check them without the table-reading steps.
#pragma once

#include "calc/pass_steps.h"
#include "app/session/session_pass.h"

namespace qm::testing {

inline void RunFederalSteps(Session& session) {
    PassOutcome outcome;
    PassContext ctx{session.caseRecord, session.dataPath, session.results, outcome};
    using Step = void (*)(PassContext&, Party);
    for (Step step : {StepFederalGrossIncome, StepChildTaxCredit, StepExemptionsAndDeductions,
                      StepSelfEmploymentTax, StepAdjustedGrossIncome, StepExemptionPhaseOut,
                      StepFederalTaxableIncome, StepFederalTax, StepFica}) {
        for (Party party : kParties) step(ctx, party);
    }
    FillPassFigures(session.caseRecord, session.results, true, session.display);
}

}  // namespace qm::testing
