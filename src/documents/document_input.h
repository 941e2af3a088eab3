// What every document is composed from: the case, the results of its pass
// and what a document needs besides.
#pragma once

#include <vector>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "documents/analysis_scenarios.h"

namespace qm {

// What one pass with a changed number of children gives Worksheet Form 2's
// table of support for fewer children.
struct SupportAtCount {
    int children = 0;
    double guidelinePercentage = 0;
    double noncustodialNetMonthlyIncome = 0;
    double guidelineSupport = 0;
    bool minimumSupportApplied = false;
};

struct DocumentInput {
    const CaseRecord& caseRecord;
    const CalcResults& results;
    // Worksheet Form 2: one entry per row of the fewer-children table (none
    // prints "None").
    std::vector<SupportAtCount> fewerChildren{};
    // The Analysis: the figures of the what-if scenarios.
    ScenarioFigures scenarios{};
};

}  // namespace qm
