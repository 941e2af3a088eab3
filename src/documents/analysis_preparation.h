// Everything the Analysis does before delivery: the opening pass, the
// scenarios with the restore of the case, and the text.
#pragma once

#include <string>

#include "documents/analysis_runner.h"

namespace qm {

struct PreparedAnalysis {
    bool ready = false;          // `text` holds the document
    std::string text;
    std::string errorMessage;    // for the user when not ready
    bool dataRecoveryNeeded = false;  // a table failed: the caller runs the recovery
    PassOutcome failedPass;      // the pass that stopped, when not ready
};

// Marks the Analysis as the current document (so the passes leave the
// support display alone), runs the opening pass and the scenarios with
// `runPass`, and composes the text from the restored case and results. A
// pass that stops leaves no document: the error message names the pass step
// that stopped and the part of the document being prepared.
PreparedAnalysis PrepareAnalysis(Session& session, const CalculationPassFunction& runPass);

}  // namespace qm
