/*
 * Writes the Analysis sections in document order into one RtfWriter and returns the finished text.
 * The last "}" closes the document's outermost RTF group.
 */
#include "documents/analysis_composer.h"

#include "documents/analysis_sections.h"

namespace qm {

std::string ComposeAnalysis(const DocumentInput& input) {
    RtfWriter w;
    analysis::Opening(w, input.caseRecord);
    analysis::TaxSections(w, input.caseRecord, input.results);
    analysis::SupportBlock(w, input.caseRecord, input.results);
    analysis::ClaimSplitSection(w, input.scenarios);
    analysis::AlternateYearSection(w, input.scenarios);
    analysis::WarningsSection(w, input.caseRecord, input.results);
    w.Par().EndLine();
    w.Par().EndLine();
    w.Words("}");
    return w.Take();
}

}  // namespace qm
