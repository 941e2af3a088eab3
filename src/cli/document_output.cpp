/*
 * Produces one document from an opened case and hands it to a destination the caller chooses.
 * ProduceCaseDocument opens the file with a CaseOpener, composes the document through
 * ProduceDocument, and passes the resulting Document to a DocumentOutput callable. The output
 * factories capture paths by value but streams by reference, so those streams must outlive the
 * callable they return. Each failure is written to `err` and becomes an exit code: opening gives
 * the opener's status, and a failed composition or write gives kCannotWrite.
 */
#include "cli/document_output.h"

#include <ostream>

#include "app/documents/document_production.h"
#include "cli/capturing_viewer.h"
#include "cli/document_kinds.h"
#include "documents/document_delivery.h"
#include "text/safe_file_replace.h"

namespace qm::cli {
namespace {

// An empty `caseName` drops the "<caseName>: " prefix entirely.
void ReportNotProduced(std::ostream& err, const std::string& caseName) {
    err << "quillmark-cli: " << (caseName.empty() ? "" : caseName + ": ") << "the document could not be produced\n";
}

// A file that could not be written: "quillmark-cli: <file>: <why>".
int CannotWrite(std::ostream& err, const std::string& file, const std::string& why) {
    err << "quillmark-cli: " << file << ": " << why << '\n';
    return exit_code::kCannotWrite;
}

}  // namespace

// Converted again on each call; every writer below calls it once per document.
std::string Document::Bytes() const { return DocumentFileBytes(text); }

std::optional<Document> ProduceDocument(DocumentKind kind, Session& session, Dialogs& dialogs, std::ostream& err,
                                        const std::string& caseName) {
    PreparedDocument prepared = PrepareDocument(kind, session, dialogs);
    if (!prepared.composed) {
        ReportNotProduced(err, caseName);
        return std::nullopt;
    }
    return Document{kind, std::move(prepared.text)};
}

int ProduceCaseDocument(CaseOpener& opener, DocumentKind kind, const std::string& file,
                        const DocumentOutput& output, std::ostream& err, const std::string& caseName) {
    Session session;
    if (const int status = opener.Open(file, session, err); status != exit_code::kOk) return status;
    const std::optional<Document> document = ProduceDocument(kind, session, opener.dialogs(), err, caseName);
    // A document that could not be composed is reported as kCannotWrite, the same status as a
    // failed write.
    if (!document) return exit_code::kCannotWrite;
    return output(*document, opener.dialogs());
}

DocumentOutput DataFolderOutput(const std::string& dataPath, std::ostream& out, std::ostream& err) {
    return [dataPath, &out, &err](const Document& document, Dialogs& dialogs) {
        CapturingViewer viewer;
        const DeliveryResult delivered = DeliverDocument(document.text, document.kind, dataPath, viewer, dialogs);
        if (!delivered.written) {
            // A failed delivery prints the same message as a failed composition, without a case
            // name.
            ReportNotProduced(err, {});
            return exit_code::kCannotWrite;
        }
        out << delivered.path << '\n';
        return exit_code::kOk;
    };
}

DocumentOutput FileOutput(const std::string& file, std::ostream& err) {
    return [file, &err](const Document& document, Dialogs&) {
        // Unlike the batch and PDF outputs, nothing is printed on success; a failure prints the
        // reason carried by the write outcome.
        const FileWriteOutcome written = ReplaceFileSafely(file, document.Bytes());
        return written.written ? exit_code::kOk : CannotWrite(err, file, written.failure);
    };
}

DocumentOutput StandardOutput(std::ostream& out) {
    return [&out](const Document& document, Dialogs&) {
        // Flushing before testing the stream makes a failed buffered write show up. A bad stream
        // returns kCannotWrite with no message on `err`.
        out << document.Bytes();
        out.flush();
        return out ? exit_code::kOk : exit_code::kCannotWrite;
    };
}

DocumentOutput PdfOutput(const std::string& pdfFile, PdfWriter writePdf, std::ostream& out, std::ostream& err) {
    return [pdfFile, writePdf = std::move(writePdf), &out, &err](const Document& document, Dialogs&) {
        // The bytes a word processor would read, drawn straight into the PDF.
        if (const std::optional<std::string> failure = writePdf(document.Bytes(), pdfFile)) {
            return CannotWrite(err, pdfFile, *failure);
        }
        out << pdfFile << '\n';
        return exit_code::kOk;
    };
}

DocumentOutput BatchFileOutput(const std::string& file, std::ostream& out, std::ostream& err) {
    return [file, &out, &err](const Document& document, Dialogs&) {
        // The batch's atomic replace, not FileOutput's ReplaceFileSafely.
        const FileWriteOutcome saved = ReplaceFileAtomically(file, document.Bytes());
        if (!saved.written) return CannotWrite(err, file, saved.failure);
        out << file << '\n';
        return exit_code::kOk;
    };
}

int RunDocument(const CommonOptions& options, const std::string& kind, const std::string& file,
                const DocumentOutput& output, std::ostream& err) {
    // An unknown kind stops with kUsage before any file is opened.
    const std::optional<DocumentKind> documentKind = ParseDocumentKind(kind, err);
    if (!documentKind) return exit_code::kUsage;
    CaseOpener opener(options);
    return ProduceCaseDocument(opener, *documentKind, file, output, err);
}

}  // namespace qm::cli
