// The document names the command line takes: form1, form2, cover,
// affidavit, analysis.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "documents/document_kind.h"

namespace qm::cli {

// The kind `name` names; for any other name nullopt, with the names it takes
// on `err`.
std::optional<DocumentKind> ParseDocumentKind(std::string_view name, std::ostream& err);

}  // namespace qm::cli
