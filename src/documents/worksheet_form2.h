// Worksheet Form 2: the two-column monthly statement of both parents with
// the guideline calculation and the support for fewer children.
#pragma once

#include <string>
#include <vector>

#include "documents/document_input.h"

namespace qm {

SupportAtCount SupportFromResults(int children, const CalcResults& results);

// The numbers of children the table shows for a case with `children`:
// none for one child, one fewer for two, one and two fewer for more.
std::vector<int> FewerChildrenCounts(int children);

// The document text from the case, the results of its pass and the rows of
// the fewer-children table.
std::string ComposeWorksheetForm2(const DocumentInput& input);

}  // namespace qm
