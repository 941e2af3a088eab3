/*
 * Computes split custody obligations with three calculation passes on the same case. The first
 * pass gives the noncustodial parent's obligation. The parents are then exchanged for the
 * custodial parent's pass, and exchanged back for a final pass, so the results describe the case
 * as entered. The children count and both dependent counts are saved first and written back
 * afterwards. Each failed pass is carried forward through Note, so the first failure is the one
 * returned. RefreshSplitCustody puts the settled net amount and the payer line on the main screen.
 */
#include "app/session/split_custody_refresh.h"

#include <array>

#include "app/session/session_pass.h"
#include "case/exchange_parents.h"
#include "case/split_custody_settlement.h"
#include "app/session/session.h"

namespace qm {
namespace {

// Keeps the first failure: later passes must not hide why the results are
// incomplete.
void Note(PassOutcome& kept, const PassOutcome& latest) {
    // Once kept holds a failed outcome, no later outcome replaces it.
    if (kept.completed) kept = latest;
}

}  // namespace

PassOutcome ComputeSplitObligations(Session& session) {
    CaseRecord& c = session.caseRecord;
    SplitCustody& split = c.split;
    // Saved before any pass, so these fields end as entered whatever the passes and exchanges in
    // between leave in them.
    const std::string savedChildren = c.childrenForSupport;
    const std::array<std::string, 2> savedDependents = {c.parent(Party::NC).taxDependentChildren,
                                                        c.parent(Party::C).taxDependentChildren};

    // The noncustodial parent pays for the children living with the custodial parent.
    c.childrenForSupport = split.childrenWithCustodialParent;
    PassOutcome outcome = RunCalculationPass(session);
    split.splitSupportNoncustodial = session.results.guidelineSupport;
    split.splitPercentageNoncustodial = session.results.guidelinePercentage;

    // The custodial parent's obligation: the same pass with the custodial
    // parent in the paying place.
    ExchangeParents(c);
    c.childrenForSupport = split.childrenWithNoncustodialParent;
    Note(outcome, RunCalculationPass(session));
    split.splitSupportCustodial = session.results.guidelineSupport;
    split.splitPercentageCustodial = session.results.guidelinePercentage;

    // A second exchange puts each parent back in their own place before the fields are restored.
    ExchangeParents(c);
    c.childrenForSupport = savedChildren;
    // Restored by party, not by position, which is correct only because the parents are back in
    // their places.
    c.parent(Party::NC).taxDependentChildren = savedDependents[0];
    c.parent(Party::C).taxDependentChildren = savedDependents[1];
    // This last pass makes session.results match the case as entered, not either split
    // calculation.
    const PassOutcome last = RunCalculationPass(session);
    if (outcome.completed) outcome = last;

    // Settles only after both obligations are stored in split, since it needs both of them.
    SettleSplitObligations(split);
    return outcome;
}

PassOutcome RefreshSplitCustody(Session& session) {
    session.display.payerLine.clear();
    session.display.payerLineVisible = false;
    // Split custody is off, so the payer line has just been hidden and no pass runs.
    if (!session.caseRecord.split.isOn()) return {};

    const PassOutcome outcome = ComputeSplitObligations(session);
    session.display.splitButtonCaption = "UnSplit";
    // The single support amount is replaced by the net amount of the two obligations.
    session.display.supportAmountText = session.caseRecord.split.splitNetSupportText;
    session.display.payerLine = SplitPayerLine(session.caseRecord, UnnamedPayer::Short);
    session.display.payerLineVisible = !session.display.payerLine.empty();
    return outcome;
}

}  // namespace qm
