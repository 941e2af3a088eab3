#include "documents/analysis_composer.h"

#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"

namespace qm {

std::string ComposeAnalysis(const DocumentInput& input) {
    const CaseRecord& caseRecord = input.caseRecord;
    const CalcResults& results = input.results;
    const ScenarioFigures& figures = input.scenarios;
    std::string text = analysis::Opening(caseRecord);
    text += analysis::TaxSections(caseRecord, results);
    text += analysis::SupportBlock(caseRecord, results);
    text += analysis::ClaimSplitSection(figures);
    text += analysis::AlternateYearSection(figures);
    text += analysis::WarningsSection(caseRecord, results);
    text += analysis::Line("\\par");
    text += analysis::Line("\\par");
    text += "}";
    return text;
}

}  // namespace qm
