// One calculation pass: from the case and the data folder's tables to the
// complete results.
#pragma once

#include <string>

#include "calc/calc_results.h"
#include "case/case_record.h"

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

// What the guideline percentage gives on the noncustodial parent's whole
// net monthly income; shown when that income is beyond the income cap.
double BeyondGuidelinesAmount(const CalcResults& results);

// Runs the 22 steps in order, noncustodial parent first in every step, on the
// tables of `dataPath`, and writes `results` and the child tax credit into the
// case's additional federal credits (unless frozen).
PassOutcome CalculateResults(CaseRecord& caseRecord, const std::string& dataPath, CalcResults& results);

}  // namespace qm
