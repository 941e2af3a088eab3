// Steps 20 to 22 of the pass: the guideline percentage, the monthly support
// with minimum support and the income cap, and the visitation reduction.
#include <string>
#include <string_view>

#include "calc/guideline_table.h"
#include "calc/pass_steps.h"
#include "calc/settled_value.h"
#include "calc/support_rules.h"
#include "calc/table_failure.h"
#include "text/amount_text.h"
#include "text/number_masks.h"

namespace qm {
namespace {

constexpr double kMinimumSupportBelow = 501.0;  // monthly net income of the noncustodial parent
constexpr double kIncomeCap = 6000.0;

double NoncustodialMonthly(const CalcResults& results) {
    // The noncustodial parent's net monthly income, settled, is the one figure every support step
    // compares with its limits.
    return Settled(results.of(Party::NC).netMonthlyIncome);
}

double NoncustodialMonthly(PassContext& ctx) { return NoncustodialMonthly(ctx.results()); }

}  // namespace

double BeyondGuidelinesAmount(const CalcResults& results) {
    // The percentage on the whole income with no cap: 0.25 on 8000 gives 2000, against 1500 for
    // the guideline support capped at 6000.
    return results.guidelinePercentage * NoncustodialMonthly(results);
}

bool StepGuidelinePercentage(PassContext& ctx) {
    CalcResults& results = ctx.results();
    const double ncm = NoncustodialMonthly(ctx);
    // Below the minimum-support level the table is never opened, so a missing table cannot stop
    // the pass here.
    if (ncm < kMinimumSupportBelow) {
        results.guidelinePercentage = 0.0;  // minimum support; no table needed
        return true;
    }
    const GuidelineLookup lookup = LookUpGuidelinePercentage(
        ctx.dataPath, LeadingNumber(ctx.caseRecord().childrenForSupport),
        WholeDollarsUp(results.of(Party::C).netMonthlyIncome), WholeDollarsUp(ncm));
    if (!lookup.ok) {
        ReportTableFailure(ctx, lookup.tableName, lookup.problem);
        return false;
    }
    // The table gives a percent, which is stored as a fraction: 25 becomes 0.25.
    results.guidelinePercentage = lookup.percentage / 100.0;
    return true;
}

void StepMonthlySupport(PassContext& ctx) {
    CalcResults& results = ctx.results();
    const double ncm = NoncustodialMonthly(ctx);
    const double percentage = results.guidelinePercentage;

    // Only the income up to the cap counts: 7500 at 0.25 gives 0.25 × 6000 = 1500.
    results.guidelineSupport = percentage * (ncm > kIncomeCap ? kIncomeCap : ncm);
    results.minimumSupportApplied = 0.0;
    results.beyondGuidelines = 0.0;

    if (ncm < kMinimumSupportBelow) {
        // Minimum support replaces the computed amount and zeroes the percentage; the flag set
        // next keeps the visitation step from reducing it.
        results.guidelineSupport = MinimumSupport(LeadingNumber(ctx.caseRecord().childrenForSupport));
        results.guidelinePercentage = 0.0;
        results.minimumSupportApplied = 1.0;
    }
    if (ncm > kIncomeCap) {
        // The percentage on the whole income: BeyondGuidelinesAmount.
        results.beyondGuidelines = 1.0;
    }
}

void StepExtraordinaryVisitation(PassContext& ctx) {
    CalcResults& results = ctx.results();
    const double reduction = VisitationReductionRate(ctx.caseRecord().visitationBand);
    results.visitationReduction = reduction;
    results.adjustedSupport = results.guidelineSupport;
    // With minimum support applied or no reduction for the band, the adjusted support stays equal
    // to the guideline support.
    if (reduction > 0 && static_cast<double>(results.minimumSupportApplied) != 1.0) {
        const double adjusted = AdjustForVisitation(results.guidelineSupport, reduction,
                                                    LeadingNumber(ctx.caseRecord().childrenForSupport))
                                    .amount;
        results.adjustedSupport = adjusted;
    }
}

}  // namespace qm
