/*
 * Checks the numeric code MarkCurrentDocument stores in the session for each document kind, that
 * ClearCurrentDocument resets it to 0, and that the client questionnaire has no code and leaves a
 * stored one untouched.
 */
#include "documents/current_document.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CurrentDocument, CodesOfTheDocuments) {
    const std::pair<DocumentKind, int> codes[] = {
        {DocumentKind::WorksheetForm1, 1}, {DocumentKind::WorksheetForm2, 2},
        {DocumentKind::CoverPage, 3},      {DocumentKind::FinancialAffidavit, 5},
        {DocumentKind::Analysis, 6}};
    for (const auto& [kind, code] : codes) {
        // Each kind starts from a fresh session, so one kind's code cannot carry into the next
        // check.
        Session s;
        MarkCurrentDocument(s, kind);
        EXPECT_EQ(s.currentDocument, code);
        ClearCurrentDocument(s);
        EXPECT_EQ(s.currentDocument, 0);
    }
}

TEST(CurrentDocument, QuestionnaireLeavesTheCodeAlone) {
    Session s;
    s.currentDocument = document_code::kForm2;
    MarkCurrentDocument(s, DocumentKind::ClientQuestionnaire);
    EXPECT_EQ(s.currentDocument, document_code::kForm2);
    EXPECT_FALSE(CurrentDocumentCodeOf(DocumentKind::ClientQuestionnaire).has_value());
}

}  // namespace
}  // namespace qm
