// The report of entries the documents still lack, grouped by document, shown
// in one message box.
#pragma once

#include <string>

#include "calc/calc_results.h"
#include "case/case_record.h"

namespace qm {

struct MissingInformationReport {
    std::string text;   // lines separated by "\n"
    std::string title;  // empty: the message box has no title of its own
};

// Checks the case and the last pass's results; changes nothing.
MissingInformationReport BuildMissingInformationReport(const CaseRecord& caseRecord, const CalcResults& results);


}  // namespace qm
