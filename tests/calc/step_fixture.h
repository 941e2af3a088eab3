// A session and pass context for calling single pass steps, with the inputs
// and results of one parent at hand.
#pragma once

#include "calc/pass_steps.h"
#include "app/session.h"

namespace qm::testing {

struct StepFixture {
    Session session;
    PassOutcome outcome;
    PassContext ctx{session.caseRecord, session.dataPath, session.results, outcome};

    ParentInputs& parent(Party p = Party::NC) { return session.caseRecord.parent(p); }
    TaxOverrides& overrides(Party p = Party::NC) { return session.caseRecord.overridesOf(p); }
    AdditionalCredits& credits(Party p = Party::NC) { return session.caseRecord.creditsOf(p); }
    PartyResults& results(Party p = Party::NC) { return session.results.of(p); }
};

// Money results are compared to the cent's fraction the arithmetic leaves.
inline constexpr double kCents = 1e-6;

}  // namespace qm::testing
