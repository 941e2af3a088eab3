/*
 * Prepares the Analysis text. It marks the Analysis as the current document, runs an opening
 * calculation pass, then runs the what-if scenarios and composes the text. A failed opening pass
 * restores the case state saved beforehand. Any failure records the pass that stopped and an error
 * message naming its step and the Analysis section. The data-recovery flags of both stages are
 * combined so the caller learns of a table failure from either one.
 */
#include "documents/analysis_preparation.h"

#include <string>

#include "documents/analysis_composer.h"
#include "documents/current_document.h"
#include "documents/document_delivery.h"
#include "documents/generation_failure.h"

namespace qm {
namespace {

// The section is passed as its enum number, next to the step taken from the failed pass.
std::string ErrorMessage(const PassOutcome& failedPass, AnalysisSection section) {
    return DocumentErrorMessage(DocumentKind::Analysis, FailedPassStep(failedPass),
                                static_cast<int>(section));
}

}  // namespace

PreparedAnalysis PrepareAnalysis(Session& session, const CalculationPassFunction& runPass) {
    PreparedAnalysis prepared;
    MarkCurrentDocument(session, DocumentKind::Analysis);

    // The state is captured before the first pass so that a failed pass can put the case back
    // exactly as it was.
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
    // The flag is combined with OR, so a table failure in the opening pass is not lost when the
    // scenarios succeed.
    prepared.dataRecoveryNeeded = prepared.dataRecoveryNeeded || run.dataRecoveryNeeded;
    if (!run.completed) {
        prepared.failedPass = run.failedPass;
        prepared.errorMessage = ErrorMessage(run.failedPass, run.failedSection);
        return prepared;
    }
    prepared.text = ComposeAnalysis(session.caseRecord, session.results, run.figures);
    prepared.ready = true;
    return prepared;
}

}  // namespace qm
