/*
 * Builds the preview window's texts and file names for saving a document as PDF.
 */
#include "app/preview/preview_messages.h"

#include <filesystem>

namespace qm {

std::string PrintingFailureMessage(int errorNumber) { return std::to_string(errorNumber) + " 0"; }

std::string ProposedPdfName(const std::string& documentFileName) {
    std::string name = std::filesystem::path(documentFileName).stem().string();
    // "~.tmp" has the stem "~", which becomes empty once the tilde is removed, so the proposal is
    // "document.pdf".
    if (!name.empty() && name.front() == '~') name.erase(0, 1);
    if (name.empty()) name = "document";
    return name + ".pdf";
}

std::string WithPdfExtension(const std::string& path) {
    // Only the last path component is checked: "report.v2" is kept as typed, while
    // "old.dir/report" becomes "old.dir/report.pdf".
    if (std::filesystem::path(path).has_extension()) return path;
    return path + ".pdf";
}

std::string PdfFailureMessage(const std::string& path, const std::string& reason) {
    return "The PDF could not be saved as '" + path + "': " + reason;
}

std::string TooComplexToShowMessage(const std::string& fileName, const std::string& reason) {
    return "The document '" + fileName + "' is too complex to show: " + reason + ".";
}

}  // namespace qm
