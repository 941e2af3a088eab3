// Recording a table that a pass could not read, so the caller can start the
// data-location recovery and say which file in which folder failed.
#pragma once

#include <string_view>

#include "calc/calculation_pass.h"

namespace qm {

// Fills the outcome's recovery request, failed table and message. Whether
// the pass goes on is the step's decision.
void RecordTableFailure(PassOutcome& outcome, std::string_view table, std::string_view dataPath,
                        std::string_view reason);

// Records the failure and ends the pass at `step`.
void EndPassOnTableFailure(PassOutcome& outcome, int step, std::string_view table,
                           std::string_view dataPath, std::string_view reason);

}  // namespace qm
