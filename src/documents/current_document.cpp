/*
 * Maps each document kind to the session's current document code and stores it. The questionnaire
 * has no code, so marking it changes nothing.
 */
#include "documents/current_document.h"

namespace qm {

std::optional<int> CurrentDocumentCodeOf(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::WorksheetForm1: return document_code::kForm1;
        case DocumentKind::WorksheetForm2: return document_code::kForm2;
        case DocumentKind::CoverPage: return document_code::kCoverPage;
        case DocumentKind::FinancialAffidavit: return document_code::kFinancialAffidavit;
        case DocumentKind::Analysis: return document_code::kAnalysis;
        case DocumentKind::ClientQuestionnaire: break;
    }
    return std::nullopt;
}

void MarkCurrentDocument(Session& session, DocumentKind kind) {
    // Assigns only when a code exists, so the previous value survives for the questionnaire.
    if (const auto code = CurrentDocumentCodeOf(kind)) session.currentDocument = *code;
}

}  // namespace qm
