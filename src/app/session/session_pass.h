// A calculation pass on the open case, and what it leaves for the main
// screen: the support amount, the "Beyond Guidelines" line and the spouse
// options.
#pragma once

#include "app/session/session.h"
#include "calc/calculation_pass.h"

namespace qm {

// Fills the main screen's display with what a pass left: the spouse options
// from the filing statuses, and, for a pass that ran to its end, the support
// amount and the "Beyond Guidelines" line. A pass that stopped empties the
// amount and leaves the line as it was.
void FillPassFigures(const CaseRecord& caseRecord, const CalcResults& results, bool completed,
                     MainDisplay& display);

// Runs one pass on the session's case and tables and fills the display with
// its figures. A pass that stops leaves the support amount empty and the
// "Beyond Guidelines" line as it was.
PassOutcome RunCalculationPass(Session& session);

}  // namespace qm
