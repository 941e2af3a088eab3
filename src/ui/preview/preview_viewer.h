// The desktop's document viewer: the preview window, and the launcher that
// opens a document in the word processor the user chose.
#pragma once

#include "documents/document_delivery.h"

namespace qm::ui {

class DocumentsDesk;

class PreviewViewer : public DocumentViewer {
public:
    explicit PreviewViewer(DocumentsDesk& desk) : desk_(desk) {}

    bool ClearPreview() override;
    bool LoadPreview(const std::string& path) override;
    bool ShowPreview(const std::string& caption) override;
    bool StartLauncher(const std::string& documentPath) override;

private:
    DocumentsDesk& desk_;
};

}  // namespace qm::ui
