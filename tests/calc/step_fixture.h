// A session and pass context for calling single pass steps, with the inputs
// and results of one parent at hand.
#pragma once

#include <string>

#include "calc/pass_steps.h"
#include "app/session/session.h"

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

// A step fixture whose case is computed by the 2004 law.
struct LawStepFixture : StepFixture {
    LawStepFixture() { session.caseRecord.taxRuleSet = TaxRuleSet::Law2004; }

    // A parent with wages and child care for `childrenInCare` children.
    void CareFor(const std::string& childrenInCare, const std::string& wages, const std::string& expense) {
        parent().wageIncome = wages;
        parent().childCareExpense = expense;
        parent().childrenInChildCare = childrenInCare;
    }
};

// Money results are compared to the cent's fraction the arithmetic leaves.
inline constexpr double kCents = 1e-6;

}  // namespace qm::testing
