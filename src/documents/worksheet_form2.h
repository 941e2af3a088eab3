// Worksheet Form 2: the two-column monthly statement of both parents with
// the guideline calculation and the support for fewer children.
#pragma once

#include <string>
#include <vector>

#include "calc/calc_results.h"
#include "case/case_record.h"

namespace qm {

// What one pass with a changed number of children gives the table of
// support for fewer children.
struct SupportAtCount {
    int children = 0;
    double guidelinePercentage = 0;
    double noncustodialNetMonthlyIncome = 0;
    double guidelineSupport = 0;
    bool minimumSupportApplied = false;
};

SupportAtCount SupportFromResults(int children, const CalcResults& results);

// The numbers of children the table shows for a case with `children`:
// none for one child, one fewer for two, one and two fewer for more.
std::vector<int> FewerChildrenCounts(int children);

// The document text from the case, the results of its pass and one entry
// per row of the fewer-children table (none prints "None").
std::string ComposeWorksheetForm2(const CaseRecord& caseRecord, const CalcResults& results,
                                  const std::vector<SupportAtCount>& fewerChildren);

}  // namespace qm
