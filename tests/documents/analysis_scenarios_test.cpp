/*
 * Checks how the Analysis plans its scenarios from a total of tax dependents: how many claim
 * splits and alternate-year scenarios a total yields, which splits they are, and how the total is
 * summed from both parents' counts. Only the planning functions and a bare CaseRecord are used.
 */
#include "documents/analysis_scenarios.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct PlanCase {
    int total;
    std::size_t splits;
    std::size_t alternateYears;
};

class ScenarioPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ScenarioPlanTest, CountsOfScenarios) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanClaimSplits(c.total).size(), c.splits);
    EXPECT_EQ(PlanAlternateYears(c.total).size(), c.alternateYears);
}

// The expected counts follow total + 1 for splits and (total + 1) / 2 in integer division for
// alternate years. For example, 12 gives 13 and 6, 13 gives 14 and 7, and 0 gives one split with
// no alternate year.
INSTANTIATE_TEST_SUITE_P(Totals, ScenarioPlanTest,
                         ::testing::Values(PlanCase{0, 1, 0}, PlanCase{1, 2, 1}, PlanCase{2, 3, 1},
                                           PlanCase{3, 4, 2}, PlanCase{12, 13, 6},
                                           PlanCase{13, 14, 7}));

TEST(ScenarioPlanTest, EverySplitOfTheChildrenOnce) {
    const std::vector<ClaimSplit> expected = {{0, 2}, {1, 1}, {2, 0}};
    EXPECT_EQ(PlanClaimSplits(2), expected);
}

// With 12 dependents the six scenarios have fewer = 0 through 5, so the first year's noncustodial
// share is always below the second year's. The even 6 and 6 split would swap to itself and is not
// among them.
TEST(ScenarioPlanTest, AlternateYearsSwapTheSharesAndNeverRepeatAPair) {
    const auto scenarios = PlanAlternateYears(12);
    for (std::size_t k = 0; k < scenarios.size(); ++k) {
        const AlternateYearScenario& s = scenarios[k];
        EXPECT_EQ(s.fewer, static_cast<int>(k));
        EXPECT_EQ(s.firstYear, (ClaimSplit{s.fewer, 12 - s.fewer}));
        EXPECT_EQ(s.secondYear, (ClaimSplit{12 - s.fewer, s.fewer}));
        EXPECT_LT(s.firstYear.noncustodial, s.secondYear.noncustodial);
    }
}

TEST(ScenarioPlanTest, TotalAddsBothParentsCounts) {
    CaseRecord c;
    c.parent(Party::NC).taxDependentChildren = "7";
    c.parent(Party::C).taxDependentChildren = "5";
    EXPECT_EQ(TotalTaxDependents(c), 12);
    // An empty count adds nothing, so the total is the custodial parent's 5 alone.
    c.parent(Party::NC).taxDependentChildren = "";
    EXPECT_EQ(TotalTaxDependents(c), 5);
}

}  // namespace
}  // namespace qm
