// The Analysis as RTF text, from the case, its results and the figures of
// the what-if scenarios.
#pragma once

#include <string>

#include "documents/document_input.h"

namespace qm {

std::string ComposeAnalysis(const DocumentInput& input);

}  // namespace qm
