/*
 * Builds the Analysis and hands it to the viewer. When preparation fails, the error message is
 * shown and no delivery is tried, so `delivery` keeps its default value.
 */
#include "documents/analysis_document.h"

#include "calc/calculation_pass.h"

namespace qm {

AnalysisOutcome GenerateAnalysis(Session& session, DocumentViewer& viewer, Dialogs& dialogs) {
    AnalysisOutcome outcome;
    outcome.prepared = PrepareAnalysis(session, RunCalculationPass);
    if (!outcome.prepared.ready) {
        dialogs.ShowMessage(outcome.prepared.errorMessage);
        return outcome;
    }
    outcome.delivery = DeliverDocument(outcome.prepared.text, DocumentKind::Analysis,
                                       session.dataPath, viewer, dialogs);
    return outcome;
}

}  // namespace qm
