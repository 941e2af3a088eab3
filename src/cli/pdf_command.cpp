/*
 * Renders a document straight to PDF. RunDocumentPdf parses the kind, opens the case with a
 * CaseOpener, composes the document with PrepareDocument, and exports its word-processor bytes
 * with ExportRtfToPdf. Each failing step becomes an exit status with a message on `err`. WantsPdf
 * scans the raw arguments the same way main's copy does.
 */
#include "cli/pdf_command.h"

#include <QString>

#include <cstring>
#include <optional>
#include <ostream>

#include "cli/case_opening.h"
#include "cli/document_kinds.h"
#include "cli/terminal_dialogs.h"
#include "documents/document_delivery.h"
#include "app/document_production.h"
#include "rtf/rtf_pages.h"
#include "app/session.h"

namespace qm::cli {

bool WantsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0) return true;
    }
    return false;
}

int RunDocumentPdf(const CommonOptions& options, const std::string& kind, const std::string& file,
                   const std::string& pdfFile, std::ostream& out, std::ostream& err) {
    const std::optional<DocumentKind> documentKind = ParseDocumentKind(kind, err);
    // An unknown kind returns kUsage before any file is opened.
    if (!documentKind) return exit_code::kUsage;
    CaseOpener opener(options);
    Session session;
    if (const int status = opener.Open(file, session, err); status != exit_code::kOk) return status;
    TerminalDialogs& dialogs = opener.dialogs();

    const PreparedDocument prepared = PrepareDocument(*documentKind, session, dialogs);
    if (!prepared.composed) {
        // Unlike ProduceDocument, this message carries no case name.
        err << "quillmark-cli: the document could not be produced\n";
        return exit_code::kCannotWrite;
    }
    // The bytes a word processor would read, drawn straight into the PDF;
    // nothing passes through the data folder.
    QString error;
    // On failure the error text filled in by ExportRtfToPdf follows the PDF path; on success only
    // that path is printed.
    if (!ExportRtfToPdf(DocumentFileBytes(prepared.text), QString::fromStdString(pdfFile), &error)) {
        err << "quillmark-cli: " << pdfFile << ": " << error.toStdString() << '\n';
        return exit_code::kCannotWrite;
    }
    out << pdfFile << '\n';
    return exit_code::kOk;
}

}  // namespace qm::cli
