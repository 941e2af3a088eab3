// The documents' commands on the open case: the passes each document needs,
// the case put back when one fails, the text, and its delivery to the data
// folder or, prepared only, to a caller that puts it somewhere of its own
// (the command line's output file, for one).
#pragma once

#include "app/documents/generation_failure.h"
#include "app/session/session.h"
#include "dialogs/dialogs.h"
#include "documents/document_delivery.h"
#include "documents/document_kind.h"

namespace qm {

// Runs a pass (and the split custody refresh when split custody is on) and
// composes the worksheet; a failed pass is handled as below.
PreparedDocument PrepareWorksheetForm1(Session& session, Dialogs& dialogs);


// The command up to the finished text: refuses split custody, runs the
// passes and the fewer-children passes and puts the case back as it was.
PreparedDocument PrepareWorksheetForm2(Session& session, Dialogs& dialogs);


// The command up to the finished text: the pass, the text and its total
// assets kept in `affidavitTotalAssets`.
PreparedDocument PrepareFinancialAffidavit(Session& session, Dialogs& dialogs);


// The documents' command for `kind`: PrepareDocument, then delivery of the
// text to the data folder. When a pass fails nothing is delivered, since the
// figures would be incomplete: the case is put back, the error is reported
// and the outcome holds the failed pass, so the caller can start the
// data-location recovery.
GenerationOutcome GenerateDocument(DocumentKind kind, Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                   const DeliveryHooks& hooks = {});

// Composes and delivers the cover page; it needs no calculation.
DeliveryResult GenerateCoverPage(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                 const DeliveryHooks& hooks = {});

// Runs the command of `kind` up to its text (the passes, the case put back) and returns the text; a refusal or a failed pass
// has been reported through `dialogs`. The client questionnaire is shipped,
// not composed: never `composed`.
PreparedDocument PrepareDocument(DocumentKind kind, Session& session, Dialogs& dialogs);

// Shows the missing-information report of the case with an OK button and
// returns when it is closed.
void ShowMissingInformation(const Session& session, Dialogs& dialogs);

}  // namespace qm
