// The document names the command line takes: form1, form2, cover,
// affidavit, analysis.
#pragma once

#include <optional>
#include <string_view>

#include "documents/document_kind.h"

namespace qm::cli {

inline constexpr const char* kDocumentKindNames = "form1, form2, cover, affidavit, analysis";

inline std::optional<DocumentKind> DocumentKindNamed(std::string_view name) {
    if (name == "form1") return DocumentKind::WorksheetForm1;
    if (name == "form2") return DocumentKind::WorksheetForm2;
    if (name == "cover") return DocumentKind::CoverPage;
    if (name == "affidavit") return DocumentKind::FinancialAffidavit;
    if (name == "analysis") return DocumentKind::Analysis;
    return std::nullopt;
}

}  // namespace qm::cli
