// One document of one case, from the open case to where the command line puts
// it: delivered to the data folder, a file, standard output, a PDF or a file
// of a batch's folder. The single command and the batch take the same path.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/session/session.h"
#include "cli/case_opening.h"
#include "dialogs/dialogs.h"
#include "documents/document_kind.h"

namespace qm::cli {

struct Document {
    DocumentKind kind;
    std::string text;  // as composed

    std::string Bytes() const;  // the file a word processor reads
};

// Runs the document's command on the open case as the program does. When it
// is refused or a pass fails (the user was told through `dialogs`) writes
// "quillmark-cli: [<caseName>: ]the document could not be produced" to `err`
// and returns nullopt.
std::optional<Document> ProduceDocument(DocumentKind kind, Session& session, Dialogs& dialogs, std::ostream& err,
                                        const std::string& caseName = {});

// Where a document goes: writes it, reports a failure on `err` and returns
// the exit status.
using DocumentOutput = std::function<int(const Document& document, Dialogs& dialogs)>;

// Opens `file`, produces its document and hands it to `output`; the exit
// status of the first step that fails. `caseName` as for ProduceDocument.
int ProduceCaseDocument(CaseOpener& opener, DocumentKind kind, const std::string& file,
                        const DocumentOutput& output, std::ostream& err, const std::string& caseName = {});

// Delivered as the program does, to a temporary file of the data folder of
// its own; its path is printed.
DocumentOutput DataFolderOutput(const std::string& dataPath, std::ostream& out, std::ostream& err);

// `-o FILE`: FILE replaced whole or not at all, never through the data folder.
DocumentOutput FileOutput(const std::string& file, std::ostream& err);

// `-o -`: the bytes on standard output.
DocumentOutput StandardOutput(std::ostream& out);

// Writes an RTF document as PDF to a file; why it failed, nullopt when the
// file was written. The program's viewer draws it; the command-line library
// itself never links the viewer.
using PdfWriter = std::function<std::optional<std::string>(const std::string& rtfBytes, const std::string& pdfFile)>;

// `--pdf FILE`: drawn into FILE by `writePdf`; its path is printed.
DocumentOutput PdfOutput(const std::string& pdfFile, PdfWriter writePdf, std::ostream& out, std::ostream& err);

// A batch's file in its output folder, replaced atomically without waiting
// for the disk (the batch does once at its end); its path is printed.
DocumentOutput BatchFileOutput(const std::string& file, std::ostream& out, std::ostream& err);

// `document KIND FILE` to `output`.
int RunDocument(const CommonOptions& options, const std::string& kind, const std::string& file,
                const DocumentOutput& output, std::ostream& err);

}  // namespace qm::cli
