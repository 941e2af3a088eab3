// Split custody: the refresh that computes both parents' obligations and the
// net payer, and starting and ending split custody with their questions.
#pragma once

#include <string>

#include "calc/calculation_pass.h"
#include "case/dialogs.h"
#include "case/session.h"

namespace qm {

// Three passes around the silent exchange of the parents; the last pass
// leaves the results describing the case as entered. Does nothing but hide
// the payer line when split custody is off.
PassOutcome RefreshSplitCustody(Session& session);

// Both obligations, the net support and the payer, from three passes; the
// case is always restored as entered, even when a pass fails. Returns the
// first failed pass's outcome, else the last one's.
PassOutcome ComputeSplitObligations(Session& session);

// Net support (the absolute difference of the two obligations), its
// "$##,##0.00" text and the payer: "NC" or "C" for the larger obligation,
// "" when they are equal to the cent.
void SettleSplitObligations(SplitCustody& split);

// The message that closes a successful start: both obligations, who owes
// the difference (or that support cancels out) and how to end split custody.
std::string SplitSummaryText(const SplitCustody& split);

// How the payer line names a parent whose name is empty: "Custodial" after a
// change, "Custodial Parent" when the main screen becomes active again.
enum class UnnamedPayer { Short, Long };

// "Owed by " + the payer's name, or "" when the obligations cancel out.
std::string SplitPayerLine(const CaseRecord& caseRecord, UnnamedPayer naming);

enum class SplitStartStatus {
    refusedForVisitation,  // extraordinary visitation chosen: nothing changed
    cancelled,             // a question was cancelled: split custody stays off
    started,
};

struct SplitStartOutcome {
    SplitStartStatus status = SplitStartStatus::cancelled;
    PassOutcome pass;
};

// The "Split" command while split custody is off: asks both households'
// numbers of children, computes and summarises.
SplitStartOutcome StartSplitCustody(Session& session, Dialogs& dialogs);

// The "UNSPLIT" command: split custody off and one pass.
PassOutcome EndSplitCustody(Session& session);

}  // namespace qm
