// What a document generator does when one of its calculation passes fails:
// the case goes back to how it was before the document, and the document's
// error message is shown instead of a document with incomplete figures.
#pragma once

#include <string>

#include "calc/calculation_pass.h"
#include "case/dialogs.h"
#include "case/session.h"
#include "documents/document_kind.h"

namespace qm {

// The parts of the session a generator's passes may change.
struct CaseState {
    CaseRecord caseRecord;
    CalcResults results;
    MainDisplay display;
};

CaseState SaveCaseState(const Session& session);
void RestoreCaseState(Session& session, const CaseState& state);

// The document's error message: its prefix, the error number and, after
// ", ", the number of the section being built.
std::string GenerationErrorMessage(DocumentKind kind, int errorNumber, int section);

// Puts the case back and reports the pass that failed; the error number is
// the pass step at which it stopped. Returns `failed` for the caller.
PassOutcome ReportFailedPass(Session& session, const CaseState& before, Dialogs& dialogs, DocumentKind kind,
                             const PassOutcome& failed, int section);

}  // namespace qm
