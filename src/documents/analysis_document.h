// The Analysis document: the two parents' tax and income computations side
// by side, the support, what-if scenarios for claiming the children and
// warnings, delivered as "~analysis.tmp".
#pragma once

#include "case/dialogs.h"
#include "case/session.h"
#include "documents/analysis_preparation.h"
#include "documents/document_delivery.h"

namespace qm {

struct AnalysisOutcome {
    PreparedAnalysis prepared;
    DeliveryResult delivery;  // when the text was ready
};

// Prepares the Analysis with the calculation pass and delivers it; a failure
// is shown through `dialogs` after the case has been put back. The caller
// runs the data-location recovery when `prepared.dataRecoveryNeeded`.
AnalysisOutcome GenerateAnalysis(Session& session, DocumentViewer& viewer, Dialogs& dialogs);

}  // namespace qm
