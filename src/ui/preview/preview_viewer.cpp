#include "ui/preview/preview_viewer.h"

#include "app/word_processor_choice.h"
#include "ui/documents/documents_desk.h"

namespace qm::ui {

// Until the preview window exists every document goes to the launcher.
bool PreviewViewer::ClearPreview() { return false; }
bool PreviewViewer::LoadPreview(const std::string&) { return false; }
bool PreviewViewer::ShowPreview(const std::string&) { return false; }

bool PreviewViewer::StartLauncher(const std::string& documentPath) {
    return OpenInWordProcessor(desk_.context().session.dataPath, documentPath, desk_.starter());
}

}  // namespace qm::ui
