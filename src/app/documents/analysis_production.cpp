/*
 * Produces the Analysis document. PrepareAnalysis saves the case state, runs the opening pass
 * through the given pass function and then the scenarios, and composes the text only when every
 * pass completed. GenerateAnalysis prepares with RunCalculationPass, then either shows the error
 * or delivers the text. The prepared result carries the failed pass and whether a data recovery is
 * needed back to the caller.
 */
#include "app/documents/analysis_production.h"

#include <string>

#include "app/documents/generation_failure.h"
#include "app/session/session_pass.h"
#include "documents/analysis_composer.h"
#include "app/session/session.h"

namespace qm {
namespace {

std::string ErrorMessage(const PassOutcome& failedPass, AnalysisSection section) {
    // The section is passed as its integer value, so the message can tell which part of the
    // document was being prepared.
    return DocumentErrorMessage(DocumentKind::Analysis, FailedPassStep(failedPass),
                                static_cast<int>(section));
}

}  // namespace

PreparedAnalysis PrepareAnalysis(Session& session, const CalculationPassFunction& runPass) {
    PreparedAnalysis prepared;

    const CaseState before = SaveCaseState(session);
    const PassOutcome opening = runPass(session);
    prepared.dataRecoveryNeeded = opening.dataRecoveryNeeded;
    if (!PassGaveCompleteFigures(opening)) {
        // Incomplete results would print wrong figures; the case is left as
        // it was before the Analysis.
        RestoreCaseState(session, before);
        prepared.failedPass = opening;
        prepared.errorMessage = ErrorMessage(opening, AnalysisSection::OpeningPass);
        return prepared;
    }

    const ScenarioRun run = RunAnalysisScenarios(session, runPass);
    // This is or-ed with the opening pass's flag, so a recovery need found there survives a later
    // clean scenario run.
    prepared.dataRecoveryNeeded = prepared.dataRecoveryNeeded || run.dataRecoveryNeeded;
    if (!run.completed) {
        prepared.failedPass = run.failedPass;
        prepared.errorMessage = ErrorMessage(run.failedPass, run.failedSection);
        return prepared;
    }
    prepared.text = ComposeAnalysis({session.caseRecord, session.results, {}, run.figures});
    prepared.ready = true;
    return prepared;
}

AnalysisOutcome GenerateAnalysis(Session& session, DocumentViewer& viewer, Dialogs& dialogs) {
    AnalysisOutcome outcome;
    outcome.prepared = PrepareAnalysis(session, RunCalculationPass);
    // On failure nothing is delivered, and `delivery` keeps its default value.
    if (!outcome.prepared.ready) {
        dialogs.ShowMessage(outcome.prepared.errorMessage);
        return outcome;
    }
    outcome.delivery = DeliverDocument(outcome.prepared.text, DocumentKind::Analysis,
                                       session.dataPath, viewer, dialogs);
    return outcome;
}

}  // namespace qm
