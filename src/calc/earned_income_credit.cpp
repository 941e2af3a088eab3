// Pass step 5: the federal and Iowa earned income credits.
#include "calc/eic_formula.h"
#include "calc/eic_table.h"
#include "calc/income_sums.h"
#include "calc/filing_status.h"
#include "calc/pass_steps.h"
#include "calc/settled_value.h"
#include "calc/table_failure.h"
#include "text/amount_text.h"

namespace qm {
namespace {

constexpr int kEicStep = 5;

// Earned income at or above the limit of the children's column gets no
// credit, so the table is not read at all; two or more children are never
// above the last limit.
bool AtOrAboveEicLimit(const EicRules& rules, double earnedIncome, bool joint, double eicChildren) {
    const double earned = Settled(earnedIncome);
    const ByChildren& limits = joint ? rules.limitJoint : rules.limit;
    if (earned >= limits[2]) return true;
    if (eicChildren == 0 && earned >= limits[0]) return true;
    if (eicChildren == 1 && earned >= limits[1]) return true;
    return false;
}

bool IsJointForEic(const EicRules& rules, const std::string& filingStatus) {
    // Every status but "Joint" takes the single limits; the legacy "1/2
    // Joint Status" counts as joint where the rules say so.
    if (rules.legacyHalfJointIsJoint) return ClassifyFilingStatus(filingStatus) == FilingStatusKind::Joint;
    return filingStatus == "Joint";
}

bool NoCreditDue(const EicRules& rules, const ParentInputs& parent, double earned) {
    if (parent.filingStatus == "Separated" || earned <= 0) return true;
    return rules.investmentIncomeLimit && LeadingNumber(parent.interestIncome) > *rules.investmentIncomeLimit;
}

}  // namespace

bool StepEarnedIncomeCredit(PassContext& ctx, Party party) {
    const EicRules& rules = ctx.rules().eic;
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& results = ctx.results().of(party);

    const double earned = EarnedIncome(rules.earnedIncome, parent, results.halfSelfEmploymentTax);
    results.eicEarnedIncome = earned;

    const bool joint = IsJointForEic(rules, parent.filingStatus);
    const double eicChildren = LeadingNumber(parent.eicChildren);
    double federalEic = 0.0;
    if (NoCreditDue(rules, parent, earned)) {
        // no credit
    } else if (rules.source == EicSource::Parameters) {
        federalEic = EicWithIncomeTest(rules, joint, EicColumnFor(eicChildren), earned,
                                       results.federalAdjustedGrossIncome);
    } else if (!AtOrAboveEicLimit(rules, earned, joint, eicChildren)) {
        const char* tableName = joint ? kEicTableJoint : kEicTableOther;
        const EicLookup lookup =
            LookUpEicCredit(ctx.dataPath, tableName, earned, eicChildren);
        if (!lookup.ok) {
            // Only the noncustodial parent's failure lets the pass go on (with
            // no credit for that parent); the caller runs the recovery.
            ReportTableFailure(ctx, tableName, lookup.problem);
            if (party == Party::C) {
                ctx.outcome.completed = false;
                ctx.outcome.stoppedAtStep = kEicStep;
                return false;
            }
        }
        federalEic = lookup.credit.value_or(0.0);
    }

    const std::string& eicOverride = ctx.caseRecord().overridesOf(party).eicOverride;
    if (IsOverridden(eicOverride)) federalEic = LeadingNumber(eicOverride);
    results.federalEic = federalEic;
    results.stateEic = rules.iowaShare * federalEic;
    return true;
}

}  // namespace qm
