// Pass step 5: the federal and Iowa earned income credits.
#include "calc/eic_table.h"
#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "calc/settled_value.h"
#include "calc/table_failure.h"
#include "text/amount_text.h"

namespace qm {
namespace {

constexpr int kEicStep = 5;
constexpr double kIowaShareOfFederalEic = 0.065;

// Earned income at or above these limits gets no credit, so the table is not
// read at all. "Joint" has its own limits; every other status (the legacy
// "1/2 Joint Status" too) takes the single limits.
bool AtOrAboveEicLimit(double earnedIncome, bool joint, double eicChildren) {
    const double earned = Settled(earnedIncome);
    const double anyChildrenLimit = joint ? kEicTopLimitJoint : kEicTopLimitOther;
    const double noChildLimit = joint ? 12230 : 11230;
    const double oneChildLimit = joint ? 30666 : 29666;
    if (earned >= anyChildrenLimit) return true;
    if (eicChildren == 0 && earned >= noChildLimit) return true;
    if (eicChildren == 1 && earned >= oneChildLimit) return true;
    return false;
}

}  // namespace

bool StepEarnedIncomeCredit(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& results = ctx.results().of(party);

    const double earned = LeadingNumber(parent.wageIncome) +
                          LeadingNumber(parent.selfEmploymentIncome) +
                          FlaggedOtherIncome(parent, &OtherIncome::countsForEic);
    results.eicEarnedIncome = earned;

    const bool joint = parent.filingStatus == "Joint";
    const double eicChildren = LeadingNumber(parent.eicChildren);
    double federalEic = 0.0;
    if (parent.filingStatus != "Separated" && earned > 0 &&
        !AtOrAboveEicLimit(earned, joint, eicChildren)) {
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
    results.stateEic = kIowaShareOfFederalEic * federalEic;
    return true;
}

}  // namespace qm
