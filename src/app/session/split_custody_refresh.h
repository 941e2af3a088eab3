// The split custody refresh: both parents' obligations and the net payer,
// from three passes around the silent exchange of the parents.
#pragma once

#include "app/session/session.h"
#include "calc/calculation_pass.h"

namespace qm {

// Three passes around the silent exchange of the parents; the last pass
// leaves the results describing the case as entered. Does nothing but hide
// the payer line when split custody is off.
PassOutcome RefreshSplitCustody(Session& session);

// Both obligations, the net support and the payer, from three passes; the
// case is always restored as entered, even when a pass fails. Returns the
// first failed pass's outcome, else the last one's.
PassOutcome ComputeSplitObligations(Session& session);

}  // namespace qm
