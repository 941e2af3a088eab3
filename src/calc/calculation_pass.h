// One calculation pass: from the case and the data folder's tables to the
// complete results and the monthly support amount on the main screen.
#pragma once

#include <string>

#include "case/session.h"

namespace qm {

// How a pass ended. A table that cannot be opened or read ends the pass (or,
// in the noncustodial parent's EIC step, zeroes that credit and goes on) and
// asks for the data-location recovery.
struct PassOutcome {
    bool completed = true;             // false: the pass stopped at `stoppedAtStep`
    int stoppedAtStep = 0;
    bool dataRecoveryNeeded = false;   // a table failed; the caller runs the recovery
    std::string failedTable;           // file name of the table that failed
    std::string failureMessage;        // names the file and the data folder
};

// Runs the 22 steps in order, noncustodial parent first in every step, and
// writes session.results, the child tax credit into the additional federal
// credits (unless frozen), the spouse-option availability and the display.
PassOutcome RunCalculationPass(Session& session);

}  // namespace qm
