// What a document generator does when one of its calculation passes fails:
// the case goes back to how it was before the document, and the document's
// error message is shown instead of a document with incomplete figures.
#pragma once

#include <string>

#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"
#include "app/session/session.h"
#include "documents/document_delivery.h"
#include "documents/document_kind.h"

namespace qm {

// What a document command did: the pass it ran first, whether the text was
// composed, and how it was delivered.
struct GenerationOutcome {
    PassOutcome pass;       // the first pass that failed, or the document's own pass
    bool composed = false;  // false: refused or a pass failed; nothing was delivered
    DeliveryResult delivery;
};

// A document's text as its command composed it, before delivery.
struct PreparedDocument {
    PassOutcome pass;       // the first pass that failed, or the document's own pass
    bool composed = false;  // false: refused or a pass failed, and the user was told
    std::string text;
};

// Whether a pass left figures a document may print: it ran to its end and no
// table failed on the way (a failed earned income credit table zeroes that
// credit and lets the pass go on).
bool PassGaveCompleteFigures(const PassOutcome& pass);

// The step number a failure message gives for a pass: where it stopped, or
// the earned income credit step for a pass that went on without a table.
int FailedPassStep(const PassOutcome& pass);

// The parts of the session a generator's passes may change.
struct CaseState {
    CaseRecord caseRecord;
    CalcResults results;
    MainDisplay display;
};

CaseState SaveCaseState(const Session& session);
void RestoreCaseState(Session& session, const CaseState& state);

// Puts the case back and reports the pass that failed; the error number is
// the pass step that failed. Returns `failed` for the caller, who runs the
// data-location recovery.
PassOutcome ReportFailedPass(Session& session, const CaseState& before, Dialogs& dialogs, DocumentKind kind,
                             const PassOutcome& failed, int section);

}  // namespace qm
