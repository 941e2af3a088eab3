// Worksheet Form 1: the child support guidelines worksheet filed with the
// court, each parent's net monthly income step by step, the guideline
// amount, the visitation adjustment, special findings and the signatures.
#pragma once

#include <string>

#include "calc/calculation_pass.h"
#include "case/dialogs.h"
#include "case/session.h"
#include "documents/document_delivery.h"
#include "documents/generation_failure.h"

namespace qm {

// The RTF text of the worksheet from the case and the results of the last
// pass. Values typed by the user are escaped for RTF.
std::string ComposeWorksheetForm1(const Session& session);

// Runs a pass (and the split custody refresh when split custody is on) and
// composes the worksheet; a failed pass is handled as below.
PreparedDocument PrepareWorksheetForm1(Session& session, Dialogs& dialogs);

// Runs a pass (and the split custody refresh when split custody is on),
// composes the worksheet and delivers it. When a pass fails no worksheet is
// delivered, since its figures would be incomplete: the case is put back,
// the error is reported and the caller runs the data-location recovery.
GenerationOutcome GenerateWorksheetForm1(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                         const DeliveryHooks& hooks = {});

}  // namespace qm
