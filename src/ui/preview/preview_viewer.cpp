/*
 * Routes the document pipeline's viewer calls to the desk's single preview window, which the desk
 * creates on first use. Launching is handed to the word-processor launcher along with the
 * session's data path, the configuration folder and the desk's program starter.
 */
#include "ui/preview/preview_viewer.h"

#include "app/outside_programs/word_processor_choice.h"
#include "ui/documents/documents_desk.h"
#include "ui/preview/preview_window.h"

namespace qm::ui {

// Clearing has no failure case, so it reports true.
bool PreviewViewer::ClearPreview() {
    desk_.EnsurePreviewWindow().Clear();
    return true;
}

bool PreviewViewer::LoadPreview(const std::string& path) { return desk_.EnsurePreviewWindow().Load(path); }

bool PreviewViewer::ShowPreview(const std::string& caption) {
    PreviewWindow& preview = desk_.EnsurePreviewWindow();
    preview.setWindowTitle(QString::fromStdString(caption));
    preview.show();
    preview.raise();
    preview.activateWindow();
    return true;
}

bool PreviewViewer::StartLauncher(const std::string& documentPath) {
    const AppContext& context = desk_.context();
    return OpenInWordProcessor(context.session.dataPath, context.configFolder, documentPath, desk_.starter(),
                               context.dialogs);
}

}  // namespace qm::ui
