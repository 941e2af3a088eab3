#include "documents/analysis_preparation.h"

#include <string>

#include "documents/analysis_composer.h"
#include "documents/current_document.h"
#include "documents/document_delivery.h"

namespace qm {
namespace {

std::string ErrorMessage(const PassOutcome& failedPass, AnalysisSection section) {
    return DocumentErrorMessage(DocumentKind::Analysis, failedPass.stoppedAtStep,
                                static_cast<int>(section));
}

}  // namespace

PreparedAnalysis PrepareAnalysis(Session& session, const CalculationPassFunction& runPass) {
    PreparedAnalysis prepared;
    MarkCurrentDocument(session, DocumentKind::Analysis);

    const PassOutcome opening = runPass(session);
    prepared.dataRecoveryNeeded = opening.dataRecoveryNeeded;
    if (!opening.completed) {
        // Incomplete results would print wrong figures.
        prepared.failedPass = opening;
        prepared.errorMessage = ErrorMessage(opening, AnalysisSection::OpeningPass);
        return prepared;
    }

    const ScenarioRun run = RunAnalysisScenarios(session, runPass);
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
