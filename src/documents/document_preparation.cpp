/*
 * Sends a document kind to its preparation routine and returns the outcome as a PreparedDocument.
 * Both worksheets and the affidavit prepare themselves; the cover page and the Analysis are
 * assembled here.
 */
#include "documents/document_preparation.h"

#include "documents/analysis_preparation.h"
#include "documents/cover_page.h"
#include "documents/current_document.h"
#include "documents/financial_affidavit.h"
#include "documents/worksheet_form1.h"
#include "documents/worksheet_form2.h"

namespace qm {

PreparedDocument PrepareDocument(DocumentKind kind, Session& session, Dialogs& dialogs) {
    switch (kind) {
        case DocumentKind::WorksheetForm1: return PrepareWorksheetForm1(session, dialogs);
        case DocumentKind::WorksheetForm2: return PrepareWorksheetForm2(session, dialogs);
        case DocumentKind::FinancialAffidavit: return PrepareFinancialAffidavit(session, dialogs);
        // The cover page runs no calculation pass: it only marks itself as the current document
        // and is composed straight from the case record.
        case DocumentKind::CoverPage: {
            MarkCurrentDocument(session, DocumentKind::CoverPage);
            PreparedDocument prepared;
            prepared.text = ComposeCoverPage(session.caseRecord);
            prepared.composed = true;
            return prepared;
        }
        case DocumentKind::Analysis: {
            PreparedAnalysis analysis = PrepareAnalysis(session, RunCalculationPass);
            PreparedDocument prepared;
            prepared.pass = analysis.failedPass;
            prepared.composed = analysis.ready;
            // A failed Analysis keeps its failed pass in the result and reports its message here,
            // leaving the text empty and composed false.
            if (analysis.ready) {
                prepared.text = std::move(analysis.text);
            } else {
                dialogs.ShowMessage(analysis.errorMessage);
            }
            return prepared;
        }
        // The client questionnaire falls through to a default result, which is empty and never
        // composed.
        case DocumentKind::ClientQuestionnaire: break;
    }
    return {};
}

}  // namespace qm
