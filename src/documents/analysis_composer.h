// The Analysis as RTF text, from the case, its results and the figures of
// the what-if scenarios.
#pragma once

#include <string>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "documents/analysis_scenarios.h"

namespace qm {

std::string ComposeAnalysis(const CaseRecord& caseRecord, const CalcResults& results,
                            const ScenarioFigures& figures);

}  // namespace qm
