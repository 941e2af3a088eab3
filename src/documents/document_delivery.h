// Handing a finished document to the user: the temporary file in the data
// folder, then the preview window or, failing that, the launcher that opens
// it in the user's word processor.
#pragma once

#include <string>

#include "case/dialogs.h"
#include "documents/document_kind.h"

namespace qm {

// The preview window and the launcher, supplied by the window layer (and by
// the command line and tests with implementations of their own).
class DocumentViewer {
public:
    virtual ~DocumentViewer() = default;
    virtual bool ClearPreview() = 0;
    virtual bool LoadPreview(const std::string& path) = 0;
    virtual bool ShowPreview(const std::string& caption) = 0;
    // Starts the launcher with the document's full path; does not wait.
    virtual bool StartLauncher(const std::string& documentPath) = 0;
};

struct DeliveryResult {
    bool written = false;   // the temporary file holds the document
    std::string path;       // the file written (or attempted last)
    bool previewed = false;
    bool launched = false;
    std::string errorMessage;  // shown to the user when nothing worked
};

// Writes `documentText` followed by CR LF to the document's temporary file in
// `dataPath` (a time-stamped name when the file cannot be replaced), then
// shows it; failures are reported through `dialogs`.
DeliveryResult DeliverDocument(const std::string& documentText, DocumentKind kind,
                               const std::string& dataPath, DocumentViewer& viewer,
                               Dialogs& dialogs);

}  // namespace qm
