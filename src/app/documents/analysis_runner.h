// Running the Analysis's what-if scenarios: the tax dependent counts are
// changed, a pass is run for each scenario and its figures kept, and the
// case is put back as it was.
#pragma once

#include <functional>
#include <vector>

#include "calc/calculation_pass.h"
#include "app/session/session.h"
#include "documents/analysis_scenarios.h"

namespace qm {

// Where in the document a failure happened; used as the step of the error
// message.
enum class AnalysisSection {
    OpeningPass = 1,
    ClaimSplits = 13,
    AlternateYears = 14,
};

struct ScenarioRun {
    ScenarioFigures figures;
    bool completed = true;
    AnalysisSection failedSection = AnalysisSection::OpeningPass;
    PassOutcome failedPass;           // the pass that stopped, when not completed
    bool dataRecoveryNeeded = false;  // some pass asked for the data-location recovery
};

using CalculationPassFunction = std::function<PassOutcome(Session&)>;

// Runs every scenario with `runPass`. Whatever happens, the case, its results
// and the display are afterwards as they were on entry: the remembered case
// is put back and a final pass run; should that pass not reproduce the
// results (it stopped, or a value it does not recompute kept a scenario's
// figure), the remembered results and display are put back as well.
ScenarioRun RunAnalysisScenarios(Session& session, const CalculationPassFunction& runPass);

}  // namespace qm
