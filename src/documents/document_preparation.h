// Any document's command up to its finished text, for callers that put the
// document somewhere of their own instead of delivering it to the data
// folder (the command line's output file, for one).
#pragma once

#include "case/dialogs.h"
#include "case/session.h"
#include "documents/document_kind.h"
#include "documents/generation_failure.h"

namespace qm {

// Runs the command of `kind` exactly as its Generate operation does (the
// passes, the case put back, `currentDocument`) and returns the text; a
// refusal or a failed pass has been reported through `dialogs`. The client
// questionnaire is shipped, not composed: never `composed`.
PreparedDocument PrepareDocument(DocumentKind kind, Session& session, Dialogs& dialogs);

}  // namespace qm
