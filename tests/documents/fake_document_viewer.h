// A preview window and launcher for tests: each step can be made to fail,
// and every call is recorded.
#pragma once

#include <string>
#include <vector>

#include "documents/document_delivery.h"

namespace qm::testing {

class FakeDocumentViewer : public DocumentViewer {
public:
    bool clearWorks = true;
    bool loadWorks = true;
    bool showWorks = true;
    bool launcherWorks = true;

    std::vector<std::string> calls;  // "clear", "load <path>", "show <caption>", "launch <path>"

    bool ClearPreview() override {
        calls.push_back("clear");
        return clearWorks;
    }
    bool LoadPreview(const std::string& path) override {
        calls.push_back("load " + path);
        return loadWorks;
    }
    bool ShowPreview(const std::string& caption) override {
        calls.push_back("show " + caption);
        return showWorks;
    }
    bool StartLauncher(const std::string& documentPath) override {
        calls.push_back("launch " + documentPath);
        return launcherWorks;
    }
};

}  // namespace qm::testing
