// The documents' commands on the open case: the passes each document needs,
// the case put back when one fails, the text, and its delivery to the data
// folder or, prepared only, to a caller that puts it somewhere of its own
// (the command line's output file, for one).
#pragma once

#include "app/generation_failure.h"
#include "app/session.h"
#include "dialogs/dialogs.h"
#include "documents/document_delivery.h"
#include "documents/document_kind.h"

namespace qm {

// Runs a pass (and the split custody refresh when split custody is on) and
// composes the worksheet; a failed pass is handled as below.
PreparedDocument PrepareWorksheetForm1(Session& session, Dialogs& dialogs);

// Runs a pass (and the split custody refresh when split custody is on),
// composes the worksheet and delivers it. When a pass fails no worksheet is
// delivered, since its figures would be incomplete: the case is put back,
// the error is reported and the caller runs the data-location recovery.
GenerationOutcome GenerateWorksheetForm1(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                         const DeliveryHooks& hooks = {});

// The command up to the finished text: refuses split custody, runs the
// passes and puts the case back, as GenerateWorksheetForm2 does.
PreparedDocument PrepareWorksheetForm2(Session& session, Dialogs& dialogs);

// Refuses split custody, runs the pass and the fewer-children passes, puts
// the case back as it was and delivers the document. When a pass fails the
// case is put back, the error is reported, nothing is delivered and the
// outcome holds the failed pass, so the caller can start the data-location
// recovery.
GenerationOutcome GenerateWorksheetForm2(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                         const DeliveryHooks& hooks = {});

// The command up to the finished text: the pass, the text and the total
// assets kept, as GenerateFinancialAffidavit does.
PreparedDocument PrepareFinancialAffidavit(Session& session, Dialogs& dialogs);

// Runs a pass, composes the text, keeps its total assets in
// `affidavitTotalAssets` and delivers it. When the pass fails the case is put
// back, the error is reported and nothing is delivered.
GenerationOutcome GenerateFinancialAffidavit(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                             const DeliveryHooks& hooks = {});

// Composes and delivers the cover page; it needs no calculation.
DeliveryResult GenerateCoverPage(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                 const DeliveryHooks& hooks = {});

// Runs the command of `kind` exactly as its Generate operation does (the
// passes, the case put back) and returns the text; a refusal or a failed pass
// has been reported through `dialogs`. The client questionnaire is shipped,
// not composed: never `composed`.
PreparedDocument PrepareDocument(DocumentKind kind, Session& session, Dialogs& dialogs);

// Shows the missing-information report of the case with an OK button and
// returns when it is closed.
void ShowMissingInformation(const Session& session, Dialogs& dialogs);

}  // namespace qm
