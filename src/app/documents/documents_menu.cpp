/*
 * Holds the fixed entry lists for the documents window and the quick menu, a petitioner default,
 * the dispatcher that runs a chosen document, and the printing help text. RunDocumentOperation
 * sends each kind to its generator and passes the resulting pass outcome to recalculation
 * recovery. The cover page and client questionnaire run no pass and return before recovery.
 */
#include "app/documents/documents_menu.h"

#include "app/outside_programs/outside_programs.h"
#include "app/documents/analysis_production.h"
#include "documents/client_questionnaire.h"
#include "documents/cover_page.h"
#include "documents/financial_affidavit.h"
#include "documents/worksheet_form1.h"
#include "documents/worksheet_form2.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"

namespace qm {

const std::vector<std::string>& DocumentsWindowEntries() {
    // Built once on the first call and returned by reference, so callers may keep the reference.
    static const std::vector<std::string> entries = {
        "Worksheet Form #1",   "Worksheet Form #2",    "Cover Page",
        "Financial Affidavit", "Client Questionnaire", "Analysis",
    };
    return entries;
}

const std::vector<QuickMenuEntry>& QuickMenuEntries() {
    using enum QuickMenuAction;
    // Rows with action Nothing and empty text are spacers; only Document rows use their
    // DocumentKind.
    static const std::vector<QuickMenuEntry> entries = {
        {"  Worksheet Form #1", Document, DocumentKind::WorksheetForm1},
        {"  Worksheet Form #2", Document, DocumentKind::WorksheetForm2},
        {"  Cover Page", Document, DocumentKind::CoverPage},
        {"  Financial Affidavit", Document, DocumentKind::FinancialAffidavit},
        {"  Client Questionnaire", Document, DocumentKind::ClientQuestionnaire},
        {"  Analysis", Document, DocumentKind::Analysis},
        {"", Nothing, DocumentKind::WorksheetForm1},
        {"  PRINTING HELP & SETUP", OpenDocumentsWindow, DocumentKind::WorksheetForm1},
        {"", Nothing, DocumentKind::WorksheetForm1},
        {"  Missing information?", ShowMissingInformation, DocumentKind::WorksheetForm1},
    };
    return entries;
}

void UseCustodialPetitionerWhenEmpty(Session& session) {
    std::string& petitioner = session.caseRecord.forms.petitionerParty;
    // Only an empty field is changed; a petitioner already chosen is kept.
    if (petitioner.empty()) petitioner = "C";
}

void RunDocumentOperation(DocumentKind document, Session& session, Recalculation& recalculation,
                          DocumentViewer& viewer, Dialogs& dialogs) {
    // Default-constructed; each generator branch overwrites it with the failed pass or the
    // document's own pass.
    PassOutcome failedPass;
    switch (document) {
        case DocumentKind::WorksheetForm1:
            failedPass = GenerateDocument(DocumentKind::WorksheetForm1, session, viewer, dialogs).pass;
            break;
        case DocumentKind::WorksheetForm2:
            failedPass = GenerateDocument(DocumentKind::WorksheetForm2, session, viewer, dialogs).pass;
            break;
        case DocumentKind::CoverPage:
            GenerateCoverPage(session, viewer, dialogs);
            // No pass runs, so no recovery is needed.
            return;
        case DocumentKind::FinancialAffidavit:
            failedPass = GenerateDocument(DocumentKind::FinancialAffidavit, session, viewer, dialogs).pass;
            break;
        case DocumentKind::ClientQuestionnaire:
            OpenClientQuestionnaire(session.dataPath, viewer);
            return;
        case DocumentKind::Analysis: {
            const AnalysisOutcome outcome = GenerateAnalysis(session, viewer, dialogs);
            // The analysis keeps its recovery flag apart from the failed pass, so the flag is
            // copied onto the outcome for Recover to see.
            failedPass = outcome.prepared.failedPass;
            failedPass.dataRecoveryNeeded = outcome.prepared.dataRecoveryNeeded;
            break;
        }
    }
    // Reached for every kind except the two that return early, and also with a complete pass, not
    // only a failed one.
    recalculation.Recover(failedPass);
}

std::string PrintingHelpText() {
    // Two newlines end each paragraph, leaving a blank line between paragraphs.
    const std::string paragraphEnd = "\n\n";
    return "NEW FOR 2002 !" + paragraphEnd +
           "When you click on a form to view, the form will be displayed in your default word "
           "processor.  Our preference is that you use Microsoft Word however most word processors "
           "can be used." + paragraphEnd +
           "For your convenience, displayed within the title will be the date and time the form was "
           "created." + paragraphEnd +
           "To print or edit a form, simply do so as you normally would in your word processor." +
           paragraphEnd +
           "To manually change the word processor used, click the SELECT A DIFFERENT WORD PROCESSOR "
           "button." + paragraphEnd +
           "PRINTING TROUBLE?\n" +
           "If you are having viewing or printing trouble with your current word processor, try the "
           "the FREE word processor called Atlantis Nova located on your Quillmark CD or from our web "
           "site at " + std::string(kWebSiteAddress) + "." + paragraphEnd +
           "We will be happy to assist you with any viewing and printing problems." + paragraphEnd;
}

}  // namespace qm
