// Split custody: the refresh that computes both parents' obligations and the
// net payer, and starting and ending split custody with their questions.
#pragma once

#include "calc/calculation_pass.h"
#include "case/dialogs.h"
#include "case/session.h"

namespace qm {

// Three passes around the silent exchange of the parents; the last pass
// leaves the results describing the case as entered. Does nothing but hide
// the payer line when split custody is off.
PassOutcome RefreshSplitCustody(Session& session);

}  // namespace qm
