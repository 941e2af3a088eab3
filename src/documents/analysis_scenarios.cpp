/*
 * Decides which claim scenarios the Analysis tries. ClaimAnalysisDeclineFor checks the conditions
 * in a fixed order and returns the first that applies, which decides the reason printed.
 * PlanClaimSplits lists every split of the total. PlanAlternateYears lists each unordered pair of
 * mirrored yearly splits once.
 */
#include "documents/analysis_scenarios.h"

#include "documents/visitation_adjustment.h"
#include "text/amount_text.h"

namespace qm {
namespace {

bool AnyTaxOverride(const CaseRecord& caseRecord) {
    for (const Party p : kParties) {
        const TaxOverrides& o = caseRecord.overridesOf(p);
        if (IsOverridden(o.federalTaxOverride) || IsOverridden(o.stateTaxOverride) ||
            IsOverridden(o.ficaOverride)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ClaimAnalysisDecline ClaimAnalysisDeclineFor(const CaseRecord& caseRecord) {
    if (caseRecord.split.isOn()) return ClaimAnalysisDecline::SplitCustody;
    // Any visitation band that yields a rate declines the comparison, whatever the rate is.
    if (VisitationRate(caseRecord.visitationBand)) {
        return ClaimAnalysisDecline::ExtraordinaryVisitation;
    }
    if (caseRecord.freezeChildTaxCredit) return ClaimAnalysisDecline::FrozenTaxCredits;
    if (AnyTaxOverride(caseRecord)) return ClaimAnalysisDecline::TaxOverrides;
    return ClaimAnalysisDecline::None;
}


int TotalTaxDependents(const CaseRecord& caseRecord) {
    int total = 0;
    for (const Party p : kParties) {
        // The counts are texts, so only their leading number counts; a blank entry adds whatever
        // LeadingNumber gives for it.
        total += static_cast<int>(LeadingNumber(caseRecord.parent(p).taxDependentChildren));
    }
    return total;
}

std::vector<ClaimSplit> PlanClaimSplits(int total) {
    std::vector<ClaimSplit> splits;
    // A total of 2 gives (0,2), (1,1) and (2,0), which is total + 1 splits.
    for (int i = 0; i <= total; ++i) splits.push_back({i, total - i});
    return splits;
}

std::vector<AlternateYearScenario> PlanAlternateYears(int total) {
    std::vector<AlternateYearScenario> scenarios;
    // A total of 3 gives k = 0 and 1, and a total of 4 gives k = 0 and 1 only, because k = 2 would
    // repeat the same split in both years. A total of 0 gives no scenario, and a total of 1 gives
    // one.
    for (int k = 0; k <= total / 2 && k < total - k; ++k) {
        scenarios.push_back({k, {k, total - k}, {total - k, k}});
    }
    return scenarios;
}

}  // namespace qm
