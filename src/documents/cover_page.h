// The Cover Page: the court caption, the title naming the represented
// party's worksheet, the submitting sentence and the attorney's block.
#pragma once

#include <string>

#include "documents/document_input.h"

namespace qm {

// The RTF text of the cover page; needs no calculation. Values typed by the
// user are escaped for RTF.
std::string ComposeCoverPage(const DocumentInput& input);

}  // namespace qm
