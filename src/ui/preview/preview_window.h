// The preview window: the document as it will print, read-only, with
// "Print", "Print Setup", "Font for viewing", "Default Viewing Font " below
// it and the menu bar "PRINT and Edit in Word Processor", "Copy to
// Clipboard", "Zoom In", "Zoom Out", "EXIT" (and "Save as PDF").
#pragma once

#include <QFont>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTextDocument;

namespace qm::ui {

class DocumentsDesk;
class RtfPageView;

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PreviewWindow(DocumentsDesk& desk);
    ~PreviewWindow() override;

    // What the document pipeline does with the window.
    void Clear();
    bool Load(const std::string& path);

    const std::string& path() const { return path_; }
    int zoomPercent() const;
    int pageCount() const;
    // The viewing font chosen; empty: the document's own fonts.
    const QString& viewingFont() const { return viewingFont_; }
    RtfPageView& pageView() { return *view_; }
    QTextDocument* shownDocument() const { return shown_.get(); }

    // Commands, as the window's buttons and menu run them.
    void Print();
    void PrintSetup();
    void FontForViewing();
    void DefaultViewingFont();
    void EditInWordProcessor();
    void CopyToClipboard();
    void ZoomIn();
    void ZoomOut();
    void SaveAsPdf();
    void Exit();

    // The font dialog; tests answer it themselves.
    using FontChooser = std::function<std::optional<QFont>(const QFont& current, QWidget* parent)>;
    void SetFontChooser(FontChooser chooser) { chooseFont_ = std::move(chooser); }

    // Reads the viewing font file and applies it, as becoming active does.
    void ApplyRememberedViewing();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildCommands();
    void BuildMenu();
    void ShowDocument(std::unique_ptr<QTextDocument> document);
    void ApplyViewingFont(const QString& family);
    void SetZoom(int percent);
    void RememberViewing();

    DocumentsDesk& desk_;
    RtfPageView* view_ = nullptr;
    std::string path_;
    std::string bytes_;  // the file as loaded: printing, copying, PDF use it unchanged
    std::unique_ptr<QTextDocument> shown_;
    QString viewingFont_;
    FontChooser chooseFont_;
};

inline constexpr const char* kPreviewDesignCaption = "Preview                                   2004 Quillmark";

}  // namespace qm::ui
