/*
 * Builds each document's text from the open case and hands it to delivery. Each Prepare function
 * saves the case state and runs the calculation passes its document needs. When a pass gives
 * incomplete figures, it goes through ReportFailedPass, which restores the saved state and shows
 * the error, leaving composed false. GenerateDocument delivers only composed text, and
 * PrepareDocument dispatches on the kind for callers that deliver the text themselves.
 */
#include "app/documents/document_production.h"

#include "app/documents/analysis_production.h"
#include "app/documents/generation_failure.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "documents/cover_page.h"
#include "documents/financial_affidavit.h"
#include "documents/missing_information.h"
#include "documents/worksheet_form1.h"
#include "documents/worksheet_form2.h"
#include "text/amount_text.h"
#include "app/session/session.h"

namespace qm {

PreparedDocument PrepareWorksheetForm1(Session& session, Dialogs& dialogs) {
    PreparedDocument outcome;
    // Saved before the first pass, so a failure can restore the case as the user left it, undoing
    // whatever the passes changed.
    const CaseState before = SaveCaseState(session);
    outcome.pass = RunCalculationPass(session);
    CaseRecord& c = session.caseRecord;
    // The refresh runs only after a complete pass, and its outcome replaces the first one, so a
    // refresh failure is the one reported.
    if (PassGaveCompleteFigures(outcome.pass) && c.split.isOn()) {
        outcome.pass = RefreshSplitCustody(session);
    }
    if (!PassGaveCompleteFigures(outcome.pass)) {
        ReportFailedPass(session, before, dialogs, DocumentKind::WorksheetForm1, outcome.pass, 0);
        return outcome;
    }

    // The worksheet prints these defaults, so the case keeps them too.
    if (c.split.isOn() && c.forms.petitionerParty.empty()) c.forms.petitionerParty = "C";
    // Set only after the passes succeeded, so a failed worksheet leaves these fields empty.
    if (c.forms.representedRole.empty()) c.forms.representedRole = "Petitioner";

    outcome.text = ComposeWorksheetForm1({session.caseRecord, session.results});
    outcome.composed = true;
    return outcome;
}

namespace {

// Section VIII's number, reported when one of its passes fails.
constexpr int kFewerChildrenSection = 8;

}  // namespace

PreparedDocument PrepareWorksheetForm2(Session& session, Dialogs& dialogs) {
    PreparedDocument outcome;
    // Refused before the state is saved: no pass runs and outcome keeps a default pass.
    if (session.caseRecord.split.isOn()) {
        dialogs.ShowMessage("This form cannot be used for Split Custody.");
        return outcome;
    }
    const CaseState before = SaveCaseState(session);
    // Every failure path records the failed pass in outcome.pass and returns a copy of outcome
    // with composed still false.
    const auto fail = [&](const PassOutcome& failed, int section) {
        outcome.pass = ReportFailedPass(session, before, dialogs, DocumentKind::WorksheetForm2, failed, section);
        return outcome;
    };
    outcome.pass = RunCalculationPass(session);
    if (!PassGaveCompleteFigures(outcome.pass)) return fail(outcome.pass, 0);
    // The worksheet prints these figures, because the fewer-children passes below overwrite
    // session.results.
    const CalcResults caseResults = session.results;

    // The table of support for fewer children recomputes the case with each
    // smaller count, then puts the count back and recomputes once more.
    const std::string children = session.caseRecord.childrenForSupport;
    std::vector<SupportAtCount> fewerChildren;
    // LeadingNumber reads only the leading number of the text, so the count given to
    // FewerChildrenCounts ignores anything after it.
    for (const int count : FewerChildrenCounts(static_cast<int>(LeadingNumber(children)))) {
        session.caseRecord.childrenForSupport = std::to_string(count);
        const PassOutcome pass = RunCalculationPass(session);
        if (!PassGaveCompleteFigures(pass)) return fail(pass, kFewerChildrenSection);
        fewerChildren.push_back(SupportFromResults(count, session.results));
    }
    // With no smaller counts, the case and results were never touched, so no restoring pass is
    // needed.
    if (!fewerChildren.empty()) {
        session.caseRecord.childrenForSupport = children;
        const PassOutcome pass = RunCalculationPass(session);
        if (!PassGaveCompleteFigures(pass)) return fail(pass, kFewerChildrenSection);
    }

    outcome.text = ComposeWorksheetForm2({session.caseRecord, caseResults, std::move(fewerChildren)});
    outcome.composed = true;
    return outcome;
}

PreparedDocument PrepareFinancialAffidavit(Session& session, Dialogs& dialogs) {
    PreparedDocument outcome;
    const CaseState before = SaveCaseState(session);
    outcome.pass = RunCalculationPass(session);
    if (!PassGaveCompleteFigures(outcome.pass)) {
        ReportFailedPass(session, before, dialogs, DocumentKind::FinancialAffidavit, outcome.pass, 0);
        return outcome;
    }
    const FinancialAffidavitText document = ComposeFinancialAffidavit({session.caseRecord, session.results});
    // Written after composing, so the total assets stay in session.results once the command ends.
    session.results.affidavitTotalAssets = document.totalAssets;
    outcome.text = document.text;
    outcome.composed = true;
    return outcome;
}

GenerationOutcome GenerateDocument(DocumentKind kind, Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                   const DeliveryHooks& hooks) {
    const PreparedDocument prepared = PrepareDocument(kind, session, dialogs);
    GenerationOutcome outcome{prepared.pass, prepared.composed, {}};
    if (prepared.composed) {
        outcome.delivery = DeliverDocument(prepared.text, kind, session.dataPath, viewer, dialogs, hooks);
    }
    return outcome;
}

DeliveryResult GenerateCoverPage(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                 const DeliveryHooks& hooks) {
    // No pass runs, so the cover page shows session.results as they stand.
    return DeliverDocument(ComposeCoverPage({session.caseRecord, session.results}), DocumentKind::CoverPage,
                           session.dataPath, viewer, dialogs, hooks);
}

PreparedDocument PrepareDocument(DocumentKind kind, Session& session, Dialogs& dialogs) {
    switch (kind) {
        case DocumentKind::WorksheetForm1: return PrepareWorksheetForm1(session, dialogs);
        case DocumentKind::WorksheetForm2: return PrepareWorksheetForm2(session, dialogs);
        case DocumentKind::FinancialAffidavit: return PrepareFinancialAffidavit(session, dialogs);
        case DocumentKind::CoverPage: {
            PreparedDocument prepared;
            prepared.text = ComposeCoverPage({session.caseRecord, session.results});
            prepared.composed = true;
            return prepared;
        }
        case DocumentKind::Analysis: {
            // Unlike the other kinds, the Analysis error is shown here, from the message
            // PrepareAnalysis returns.
            PreparedAnalysis analysis = PrepareAnalysis(session, RunCalculationPass);
            PreparedDocument prepared;
            prepared.pass = analysis.failedPass;
            prepared.composed = analysis.ready;
            if (analysis.ready) {
                prepared.text = std::move(analysis.text);
            } else {
                dialogs.ShowMessage(analysis.errorMessage);
            }
            return prepared;
        }
        // Falls through to the empty result, so composed stays false.
        case DocumentKind::ClientQuestionnaire: break;
    }
    return {};
}

void ShowMissingInformation(const Session& session, Dialogs& dialogs) {
    const MissingInformationReport report = BuildMissingInformationReport(session.caseRecord, session.results);
    dialogs.ShowMessage(report.text, report.title, MessageIcon::None);
}

}  // namespace qm
