// Steps 20 to 22 of the pass: the guideline percentage, the monthly support
// with minimum support and the income cap, and the visitation reduction.
#include <string>
#include <string_view>

#include "calc/guideline_table.h"
#include "calc/pass_steps.h"
#include "calc/settled_value.h"
#include "calc/support_rules.h"
#include "calc/table_failure.h"
#include "case/amount_text.h"
#include "case/number_masks.h"

namespace qm {
namespace {

constexpr double kMinimumSupportBelow = 501.0;  // monthly net income of the noncustodial parent
constexpr double kIncomeCap = 6000.0;
constexpr const char* kBeyondGuidelinesPrefix = "Beyond Guidelines: Actual % is ";

double NoncustodialMonthly(PassContext& ctx) {
    return Settled(ctx.results().of(Party::NC).netMonthlyIncome);
}

void ShowSupport(PassContext& ctx, double amount) {
    ctx.session.display.supportAmountText = FormatNumber(amount, Mask::Dollar);
}

}  // namespace

bool StepGuidelinePercentage(PassContext& ctx) {
    CalcResults& results = ctx.results();
    const double ncm = NoncustodialMonthly(ctx);
    if (ncm < kMinimumSupportBelow) {
        results.guidelinePercentage = 0.0;  // minimum support; no table needed
        return true;
    }
    const GuidelineLookup lookup = LookUpGuidelinePercentage(
        ctx.session.dataPath, LeadingNumber(ctx.caseRecord().childrenForSupport),
        WholeDollarsUp(results.of(Party::C).netMonthlyIncome), WholeDollarsUp(ncm));
    if (!lookup.ok) {
        ReportTableFailure(ctx, lookup.tableName, lookup.problem);
        return false;
    }
    results.guidelinePercentage = lookup.percentage / 100.0;
    return true;
}

void StepMonthlySupport(PassContext& ctx) {
    CalcResults& results = ctx.results();
    MainDisplay& display = ctx.session.display;
    const double ncm = NoncustodialMonthly(ctx);
    const double percentage = results.guidelinePercentage;

    results.guidelineSupport = percentage * (ncm > kIncomeCap ? kIncomeCap : ncm);
    results.minimumSupportApplied = 0.0;
    results.beyondGuidelines = 0.0;
    display.beyondGuidelinesVisible = false;
    display.beyondGuidelinesText.clear();

    if (ncm < kMinimumSupportBelow) {
        results.guidelineSupport = MinimumSupport(LeadingNumber(ctx.caseRecord().childrenForSupport));
        results.guidelinePercentage = 0.0;
        results.minimumSupportApplied = 1.0;
    }
    if (ncm > kIncomeCap) {
        // What the percentage would give on the whole income.
        results.beyondGuidelines = 1.0;
        display.beyondGuidelinesVisible = true;
        display.beyondGuidelinesText =
            kBeyondGuidelinesPrefix + FormatNumber(percentage * ncm, Mask::Dollar);
    }
    // The Analysis runs passes on changed inputs; the screen keeps its amount.
    if (ctx.session.currentDocument != document_code::kAnalysis) ShowSupport(ctx, results.guidelineSupport);
}

void StepExtraordinaryVisitation(PassContext& ctx) {
    CalcResults& results = ctx.results();
    const double reduction = VisitationReductionRate(ctx.caseRecord().visitationBand);
    results.visitationReduction = reduction;
    results.adjustedSupport = results.guidelineSupport;
    if (reduction > 0 && static_cast<double>(results.minimumSupportApplied) != 1.0) {
        const double adjusted = AdjustForVisitation(results.guidelineSupport, reduction,
                                                    LeadingNumber(ctx.caseRecord().childrenForSupport))
                                    .amount;
        results.adjustedSupport = adjusted;
        ShowSupport(ctx, adjusted);
    }
    if (ctx.session.display.supportAmountText.empty()) ShowSupport(ctx, results.guidelineSupport);
}

}  // namespace qm
