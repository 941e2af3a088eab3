// The Worksheet Form 2 command; kept apart from the composer so that the
// text can be built and checked without a calculation pass.
#include "case/amount_text.h"
#include "documents/current_document.h"
#include "documents/generation_failure.h"
#include "documents/worksheet_form2.h"

namespace qm {
namespace {

// Section VIII's number, reported when one of its passes fails.
constexpr int kFewerChildrenSection = 8;

}  // namespace

PreparedDocument PrepareWorksheetForm2(Session& session, Dialogs& dialogs) {
    PreparedDocument outcome;
    if (session.caseRecord.split.isOn()) {
        dialogs.ShowMessage("This form cannot be used for Split Custody.");
        return outcome;
    }
    // Marked before the pass, so that a code left by the Analysis cannot keep
    // this pass from updating the support display.
    MarkCurrentDocument(session, DocumentKind::WorksheetForm2);
    const CaseState before = SaveCaseState(session);
    const auto fail = [&](const PassOutcome& failed, int section) {
        outcome.pass = ReportFailedPass(session, before, dialogs, DocumentKind::WorksheetForm2, failed, section);
        return outcome;
    };
    outcome.pass = RunCalculationPass(session);
    if (!PassGaveCompleteFigures(outcome.pass)) return fail(outcome.pass, 0);
    const CalcResults caseResults = session.results;

    // The table of support for fewer children recomputes the case with each
    // smaller count, then puts the count back and recomputes once more.
    const std::string children = session.caseRecord.childrenForSupport;
    std::vector<SupportAtCount> fewerChildren;
    for (const int count : FewerChildrenCounts(static_cast<int>(LeadingNumber(children)))) {
        session.caseRecord.childrenForSupport = std::to_string(count);
        const PassOutcome pass = RunCalculationPass(session);
        if (!PassGaveCompleteFigures(pass)) return fail(pass, kFewerChildrenSection);
        fewerChildren.push_back(SupportFromResults(count, session.results));
    }
    if (!fewerChildren.empty()) {
        session.caseRecord.childrenForSupport = children;
        const PassOutcome pass = RunCalculationPass(session);
        if (!PassGaveCompleteFigures(pass)) return fail(pass, kFewerChildrenSection);
    }

    outcome.text = ComposeWorksheetForm2(session.caseRecord, caseResults, fewerChildren);
    outcome.composed = true;
    return outcome;
}

GenerationOutcome GenerateWorksheetForm2(Session& session, DocumentViewer& viewer, Dialogs& dialogs,
                                         const DeliveryHooks& hooks) {
    const PreparedDocument prepared = PrepareWorksheetForm2(session, dialogs);
    GenerationOutcome outcome{prepared.pass, prepared.composed, {}};
    if (prepared.composed) {
        outcome.delivery = DeliverDocument(prepared.text, DocumentKind::WorksheetForm2, session.dataPath,
                                           viewer, dialogs, hooks);
    }
    return outcome;
}

}  // namespace qm
