// Worksheet Form 1: the child support guidelines worksheet filed with the
// court, each parent's net monthly income step by step, the guideline
// amount, the visitation adjustment, special findings and the signatures.
#pragma once

#include <string>

#include "documents/document_input.h"

namespace qm {

// The RTF text of the worksheet from the case and the results of the last
// pass. Values typed by the user are escaped for RTF.
std::string ComposeWorksheetForm1(const DocumentInput& input);

}  // namespace qm
