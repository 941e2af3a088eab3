// The parts of the Analysis, in document order; ComposeAnalysis writes them in turn.
#pragma once

#include <string>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "documents/analysis_scenarios.h"
#include "documents/rtf_writer.h"

namespace qm::analysis {

// Header, font and colour tables, page setup and the two column heads.
void Opening(RtfWriter& w, const CaseRecord& caseRecord);

// Total income, federal and Iowa tax, FICA, other deductions and the summary.
void TaxSections(RtfWriter& w, const CaseRecord& caseRecord, const CalcResults& results);

// Net monthly incomes and the support, or the split custody obligations.
void SupportBlock(RtfWriter& w, const CaseRecord& caseRecord, const CalcResults& results);

// Support for every split of the tax dependents, or why it is left out.
void ClaimSplitSection(RtfWriter& w, const ScenarioFigures& figures);

// Support when the parents claim the children in alternate years.
void AlternateYearSection(RtfWriter& w, const ScenarioFigures& figures);

// Unusual entries and incomes close to the tables' cut-off points.
void WarningsSection(RtfWriter& w, const CaseRecord& caseRecord, const CalcResults& results);

}  // namespace qm::analysis
