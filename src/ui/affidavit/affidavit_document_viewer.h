// Where the affidavit screen's "View-Print" hands the finished document: the
// preview window once it is attached. Until then the document is written to
// its file in the data folder and its path kept, and nothing is shown.
#pragma once

#include <string>

#include "documents/document_delivery.h"

namespace qm::ui {

class AffidavitDocumentViewer : public DocumentViewer {
public:
    // The preview window (or any viewer) that shows the documents; null for none.
    void SetTarget(DocumentViewer* target) { target_ = target; }

    bool ClearPreview() override { return target_ ? target_->ClearPreview() : true; }
    bool LoadPreview(const std::string& path) override {
        lastDocument_ = path;
        return target_ ? target_->LoadPreview(path) : true;
    }
    bool ShowPreview(const std::string& caption) override { return target_ ? target_->ShowPreview(caption) : true; }
    bool StartLauncher(const std::string& documentPath) override {
        lastDocument_ = documentPath;
        return target_ ? target_->StartLauncher(documentPath) : false;
    }

    // The document file delivered last; empty before the first.
    const std::string& lastDocument() const { return lastDocument_; }

private:
    DocumentViewer* target_ = nullptr;
    std::string lastDocument_;
};

}  // namespace qm::ui
