// The "preview" of the command line: it takes note of the document file the
// pipeline wrote instead of showing it, so the command can print its path or
// copy it where the user asked. No launcher is started from a script.
#pragma once

#include <string>

#include "documents/document_delivery.h"

namespace qm::cli {

class CapturingViewer : public DocumentViewer {
public:
    bool ClearPreview() override { return true; }
    bool LoadPreview(const std::string& path) override {
        loadedPath = path;
        return true;
    }
    bool ShowPreview(const std::string&) override { return true; }
    bool StartLauncher(const std::string& documentPath) override {
        loadedPath = documentPath;
        return true;
    }

    std::string loadedPath;  // the document file delivered last
};

}  // namespace qm::cli
