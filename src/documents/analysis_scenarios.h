// Which ways of claiming the tax dependents the Analysis tries: every split of
// the children between the parents, and the pairs of alternate years.
#pragma once

#include <vector>

#include "case/case_record.h"

namespace qm {

// Tax dependents claimed by each parent in one scenario.
struct ClaimSplit {
    int noncustodial = 0;
    int custodial = 0;
    friend bool operator==(const ClaimSplit&, const ClaimSplit&) = default;
};

// Claiming in alternate years: the noncustodial parent claims `fewer` in the
// first year and the rest in the second.
struct AlternateYearScenario {
    int fewer = 0;
    ClaimSplit firstYear;
    ClaimSplit secondYear;
};

// Both parents' tax dependents together (the counts are list texts).
int TotalTaxDependents(const CaseRecord& caseRecord);

// Every split of `total` children, the noncustodial share rising from 0 to
// `total`.
std::vector<ClaimSplit> PlanClaimSplits(int total);

// One scenario per smaller share k = 0, 1, ... while k < total - k, so that
// every pair of different yearly splits appears once.
std::vector<AlternateYearScenario> PlanAlternateYears(int total);

}  // namespace qm
