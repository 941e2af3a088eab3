/*
 * Computes split custody obligations by running the calculation pass three times on the session's
 * case: once with the custodial household's children, once with the parents exchanged and the
 * noncustodial household's children, and once with the case restored. The first two passes'
 * guideline support and percentage are copied into the SplitCustody block, and the net support and
 * payer follow from them. RefreshSplitCustody wraps this and fills the main display's amount,
 * caption and payer line.
 */
#include <array>
#include <cmath>

#include "case/number_masks.h"
#include "case/reverse_parties.h"
#include "case/split_custody_ops.h"

namespace qm {
namespace {

// Keeps the first failure: later passes must not hide why the results are
// incomplete.
void Note(PassOutcome& kept, const PassOutcome& latest) {
    // Once a failure is kept, completed stays false, so every later outcome is ignored.
    if (kept.completed) kept = latest;
}

}  // namespace

PassOutcome ComputeSplitObligations(Session& session) {
    CaseRecord& c = session.caseRecord;
    SplitCustody& split = c.split;
    // Saved because the first two passes run on a changed childrenForSupport and the exchanges
    // move values between the parents; both are written back before the final pass.
    const std::string savedChildren = c.childrenForSupport;
    const std::array<std::string, 2> savedDependents = {c.parent(Party::NC).taxDependentChildren,
                                                        c.parent(Party::C).taxDependentChildren};

    // The children living with the custodial parent are the ones the noncustodial parent pays for
    // in this pass.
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

    // The second exchange returns every swapped value to its own parent, so the final pass sees
    // the parents as entered.
    ExchangeParents(c);
    c.childrenForSupport = savedChildren;
    // Each parent's tax dependents are set back to the values saved before the passes, whatever
    // the passes left.
    c.parent(Party::NC).taxDependentChildren = savedDependents[0];
    c.parent(Party::C).taxDependentChildren = savedDependents[1];
    // This pass's results stay in session.results for the documents; its outcome is used only when
    // both earlier passes completed.
    const PassOutcome last = RunCalculationPass(session);
    if (outcome.completed) outcome = last;

    // Example: obligations of 300.00 (NC) and 250.00 (C) give a net of 50.00 and the payer "NC".
    split.splitNetSupport = std::fabs(split.splitSupportCustodial - split.splitSupportNoncustodial);
    split.splitNetSupportText = FormatNumber(split.splitNetSupport, Mask::Dollar);
    // Decided on the amount shown, so "$0.00" never names a payer.
    if (RoundHalfAway(split.splitNetSupport, 2) == 0) {
        split.splitPayer.clear();
    } else {
        split.splitPayer = split.splitSupportNoncustodial > split.splitSupportCustodial ? "NC" : "C";
    }
    return outcome;
}

std::string SplitPayerLine(const CaseRecord& caseRecord, UnnamedPayer naming) {
    const std::string& payer = caseRecord.split.splitPayer;
    if (payer.empty()) return {};
    // Any payer code other than "NC" names the custodial parent.
    const Party party = payer == "NC" ? Party::NC : Party::C;
    std::string name = caseRecord.parent(party).name;
    if (name.empty()) {
        name = party == Party::NC ? "Noncustodial" : "Custodial";
        if (naming == UnnamedPayer::Long) name += " Parent";
    }
    return "Owed by " + name;
}

PassOutcome RefreshSplitCustody(Session& session) {
    session.display.payerLine.clear();
    session.display.payerLineVisible = false;
    // With split custody off, no pass runs, the default outcome is returned and the button caption
    // is left as it is.
    if (!session.caseRecord.split.isOn()) return {};

    const PassOutcome outcome = ComputeSplitObligations(session);
    session.display.splitButtonCaption = "UnSplit";
    session.display.supportAmountText = session.caseRecord.split.splitNetSupportText;
    session.display.payerLine = SplitPayerLine(session.caseRecord, UnnamedPayer::Short);
    session.display.payerLineVisible = !session.display.payerLine.empty();
    return outcome;
}

}  // namespace qm
