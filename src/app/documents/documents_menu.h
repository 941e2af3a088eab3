// What the documents window and the quick menu beside "FORMS-PRINT" offer,
// and what choosing an entry does, for the windows to show and call.
#pragma once

#include <string>
#include <vector>

#include "app/session/recalculation.h"
#include "dialogs/dialogs.h"
#include "app/session/session.h"
#include "documents/document_delivery.h"
#include "documents/document_kind.h"
#include "app/documents/document_production.h"

namespace qm {

// The documents window's list: every document, in the order of DocumentKind.
const std::vector<std::string>& DocumentsWindowEntries();

enum class QuickMenuAction { Document, OpenDocumentsWindow, ShowMissingInformation, Nothing };

struct QuickMenuEntry {
    std::string text;
    QuickMenuAction action;
    DocumentKind document;  // for QuickMenuAction::Document
};

// The quick menu: the documents, a blank line, "  PRINTING HELP & SETUP", a
// blank line and "  Missing information?".
const std::vector<QuickMenuEntry>& QuickMenuEntries();

// The quick menu and the "Analysis" command treat an empty petitioner party
// as the custodial parent and write that down before the document is built.
void UseCustodialPetitionerWhenEmpty(Session& session);

// Runs the operation of a documents list entry: the document's generator,
// which reports its own failures, or the client questionnaire. A table that
// could not be read starts the data-location recovery.
void RunDocumentOperation(DocumentKind document, Session& session, Recalculation& recalculation,
                          DocumentViewer& viewer, Dialogs& dialogs);

// "HELP!  Click here for printing help and instructions".
std::string PrintingHelpText();

inline constexpr const char* kDocumentsWindowCaption = "QUILLMARK 2004 - VIEWING AND PRINTING";

}  // namespace qm
