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

// Why the split-by-split comparison is left out; the first that applies.
enum class ClaimAnalysisDecline {
    None,
    SplitCustody,
    ExtraordinaryVisitation,
    FrozenTaxCredits,
    TaxOverrides,  // federal tax, Iowa tax or FICA override of either parent
};

ClaimAnalysisDecline ClaimAnalysisDeclineFor(const CaseRecord& caseRecord);

struct ClaimSplitFigures {
    ClaimSplit split;
    double noncustodialNetMonthlyIncome = 0;
    double custodialNetMonthlyIncome = 0;
    double guidelineSupport = 0;
};

struct AlternateYearFigures {
    AlternateYearScenario scenario;
    double firstYearSupport = 0;
    double secondYearSupport = 0;
};

struct ScenarioFigures {
    ClaimAnalysisDecline decline = ClaimAnalysisDecline::None;
    std::vector<ClaimSplitFigures> claimSplits;        // empty when declined
    std::vector<AlternateYearFigures> alternateYears;  // produced in every case
};

}  // namespace qm
