/*
 * Runs a calculation on the session's case and turns its results into the main screen's figures.
 * RunCalculationPass calls the calculation with the case and the data folder, then FillPassFigures
 * sets the display. The spouse options and the law notice follow the case whether or not the pass
 * finished; the amount and the Beyond Guidelines line are set only when it did.
 */
#include "app/session/session_pass.h"

#include "calc/filing_status.h"
#include "text/number_masks.h"
#include "app/session/session.h"

namespace qm {
namespace {

constexpr const char* kBeyondGuidelinesPrefix = "Beyond Guidelines: Actual % is ";

}  // namespace

void FillPassFigures(const CaseRecord& caseRecord, const CalcResults& results, bool completed,
                     MainDisplay& display) {
    for (Party party : kParties) {
        // A parent's spouse option is offered only when that parent's filing status is classified
        // as joint.
        display.spouseOptionAvailable[Index(party)] =
            ClassifyFilingStatus(caseRecord.parent(party).filingStatus) == FilingStatusKind::Joint;
    }
    // Depends only on the case's chosen rule set, so it is set even for a pass that stopped.
    display.lawRulesNoticeVisible = caseRecord.taxRuleSet == TaxRuleSet::Law2004;
    display.supportAmountText.clear();
    // On an incomplete pass the amount stays empty, and the Beyond Guidelines flag and text keep
    // their previous values.
    if (!completed) return;
    display.supportAmountText = FormatNumber(results.adjustedSupport, Mask::Dollar);
    // The line shows only when the results' flag converts to exactly 1.0; any other value hides
    // it.
    display.beyondGuidelinesVisible = static_cast<double>(results.beyondGuidelines) == 1.0;
    display.beyondGuidelinesText.clear();
    if (display.beyondGuidelinesVisible) {
        display.beyondGuidelinesText =
            kBeyondGuidelinesPrefix + FormatNumber(BeyondGuidelinesAmount(results), Mask::Dollar);
    }
}

PassOutcome RunCalculationPass(Session& session) {
    const PassOutcome outcome = CalculateResults(session.caseRecord, session.dataPath, session.results);
    FillPassFigures(session.caseRecord, session.results, outcome.completed, session.display);
    return outcome;
}

}  // namespace qm
