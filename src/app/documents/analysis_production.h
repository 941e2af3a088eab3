// The Analysis command: the opening pass, the what-if scenarios with the
// restore of the case, the text and its delivery as "~analysis.tmp".
#pragma once

#include <string>

#include "app/documents/analysis_runner.h"
#include "app/session/session.h"
#include "dialogs/dialogs.h"
#include "documents/document_delivery.h"

namespace qm {

struct PreparedAnalysis {
    bool ready = false;          // `text` holds the document
    std::string text;
    std::string errorMessage;    // for the user when not ready
    bool dataRecoveryNeeded = false;  // a table failed: the caller runs the recovery
    PassOutcome failedPass;      // the pass that stopped, when not ready
};

// Runs the opening pass and the scenarios with `runPass`, and composes the text from the restored case and results. A
// pass that stops leaves no document: the error message names the pass step
// that stopped and the part of the document being prepared.
PreparedAnalysis PrepareAnalysis(Session& session, const CalculationPassFunction& runPass);

struct AnalysisOutcome {
    PreparedAnalysis prepared;
    DeliveryResult delivery;  // when the text was ready
};

// Prepares the Analysis with the calculation pass and delivers it; a failure
// is shown through `dialogs` after the case has been put back. The caller
// runs the data-location recovery when `prepared.dataRecoveryNeeded`.
AnalysisOutcome GenerateAnalysis(Session& session, DocumentViewer& viewer, Dialogs& dialogs);

}  // namespace qm
