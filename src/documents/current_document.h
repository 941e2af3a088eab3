// Which document is being generated: the pass looks at the code, the
// documents window clears it when it closes.
#pragma once

#include <optional>

#include "case/session.h"
#include "documents/document_kind.h"

namespace qm {

// The currentDocument code a document sets; nullopt for the questionnaire,
// which leaves the code as it is.
std::optional<int> CurrentDocumentCodeOf(DocumentKind kind);

// Sets session.currentDocument for the document about to be generated.
void MarkCurrentDocument(Session& session, DocumentKind kind);

// Closing the documents window: no document is current any more.
inline void ClearCurrentDocument(Session& session) {
    session.currentDocument = document_code::kNone;
}

}  // namespace qm
