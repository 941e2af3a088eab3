/*
 * Maps the five command-line document names to DocumentKind by exact, case-sensitive comparison.
 * Any other name, the empty one included, gets nullopt and a message on `err` listing the accepted
 * names.
 */
#include "cli/document_kinds.h"

#include <ostream>

namespace qm::cli {

std::optional<DocumentKind> ParseDocumentKind(std::string_view name, std::ostream& err) {
    if (name == "form1") return DocumentKind::WorksheetForm1;
    if (name == "form2") return DocumentKind::WorksheetForm2;
    if (name == "cover") return DocumentKind::CoverPage;
    if (name == "affidavit") return DocumentKind::FinancialAffidavit;
    if (name == "analysis") return DocumentKind::Analysis;
    err << "quillmark-cli: unknown document kind '" << name << "' (form1, form2, cover, affidavit, analysis)\n";
    return std::nullopt;
}

}  // namespace qm::cli
