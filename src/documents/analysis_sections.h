// The parts of the Analysis, in document order; ComposeAnalysis joins them.
#pragma once

#include <string>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "documents/analysis_scenarios.h"

namespace qm::analysis {

// Header, font and colour tables, page setup and the two column heads.
std::string Opening(const CaseRecord& caseRecord);

// Total income, federal and Iowa tax, FICA, other deductions and the summary.
std::string TaxSections(const CaseRecord& caseRecord, const CalcResults& results);

// Net monthly incomes and the support, or the split custody obligations.
std::string SupportBlock(const CaseRecord& caseRecord, const CalcResults& results);

// Support for every split of the tax dependents, or why it is left out.
std::string ClaimSplitSection(const ScenarioFigures& figures);

// Support when the parents claim the children in alternate years.
std::string AlternateYearSection(const ScenarioFigures& figures);

// Unusual entries and incomes close to the tables' cut-off points.
std::string WarningsSection(const CaseRecord& caseRecord, const CalcResults& results);

}  // namespace qm::analysis
