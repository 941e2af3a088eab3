/*
 * Shows a loaded RTF file as read-only pages and runs the preview's commands. Load keeps two forms
 * of the file: its raw bytes, which printing, copying and PDF export use unchanged, and a parsed
 * QTextDocument that only the screen shows and that a viewing font rewrites in place. The viewing
 * font and the zoom are written to the session's data folder after each change and read back
 * whenever the window becomes active. Exit and Edit in Word Processor bring the main screen back
 * before closing.
 */
#include "ui/preview/preview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <filesystem>

#include "app/preview/preview_messages.h"
#include "files/preview_settings.h"
#include "text/data_folder.h"
#include "rtf/rtf_clipboard.h"
#include "rtf/rtf_pages.h"
#include "rtf/rtf_reader.h"
#include "ui/accessibility/caption_button.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/main_screen.h"
#include "ui/preview/current_printer.h"
#include "ui/preview/preview_viewer.h"
#include "ui/preview/rtf_page_view.h"

namespace qm::ui {
namespace {

// A cancelled dialog gives nullopt, so callers can tell a cancel apart from choosing the current
// font again.
std::optional<QFont> AskFontDialog(const QFont& current, QWidget* parent) {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, parent, QStringLiteral("Font for viewing"));
    if (!chosen) return std::nullopt;
    return font;
}

// A command below the document: underlined dark-blue text, run by a click
// or, with the focus on it, by Enter or Space. Tab goes on to the next one.
QLabel* LinkCommand(const QString& caption, const char* objectName, QWidget* parent,
                    std::function<void()> run) {
    // The caption is HTML-escaped before it goes into the styled span, so a caption containing &
    // or < shows as text.
    auto* label = new CaptionButton(
        QStringLiteral("<span style=\"color: rgb(0, 0, 128); text-decoration: underline;\">%1</span>")
            .arg(caption.toHtmlEscaped()),
        CaptionButton::Trigger::Click, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    // The accessible name drops the padding spaces some captions carry, such as the trailing one
    // in "Default Viewing Font ".
    label->setAccessibleName(caption.trimmed());
    // The connection's context is `parent`, so it ends when the command row is destroyed.
    QObject::connect(label, &CaptionButton::activated, parent, [run = std::move(run)] { run(); });
    return label;
}

}  // namespace

// CustomizeWindowHint turns off the default title-bar buttons, so only the title and the close
// button appear.
PreviewWindow::PreviewWindow(DocumentsDesk& desk)
    : QMainWindow(&desk.mainScreen(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint),
      desk_(desk),
      chooseFont_(AskFontDialog) {
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(QString::fromLatin1(kPreviewDesignCaption));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 4);
    view_ = new RtfPageView(central);
    view_->setObjectName(QStringLiteral("previewPages"));
    view_->setAccessibleName(QStringLiteral("Document"));
    // Stretch 1 gives the pages all spare height, and the command row keeps its natural height.
    layout->addWidget(view_, 1);
    layout->addWidget(BuildCommands());
    setCentralWidget(central);
    BuildMenu();
    resize(900, 700);
}

PreviewWindow::~PreviewWindow() = default;

QWidget* PreviewWindow::BuildCommands() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(LinkCommand(QStringLiteral("Print"), "printCommand", row, [this] { Print(); }));
    layout->addWidget(LinkCommand(QStringLiteral("Print Setup"), "printSetupCommand", row, [this] { PrintSetup(); }));
    layout->addWidget(
        LinkCommand(QStringLiteral("Font for viewing"), "fontForViewingCommand", row, [this] { FontForViewing(); }));
    layout->addWidget(LinkCommand(QStringLiteral("Default Viewing Font "), "defaultViewingFontCommand", row,
                                  [this] { DefaultViewingFont(); }));
    layout->addStretch(1);
    return row;
}

void PreviewWindow::BuildMenu() {
    struct Item {
        const char* caption;
        const char* objectName;
        void (PreviewWindow::*run)();
        QKeySequence shortcut;
    };
    // The spaces padding most captions widen their entries on the menu bar.
    const Item items[] = {
        {"PRINT and Edit in Word Processor", "editInWordProcessorAction", &PreviewWindow::EditInWordProcessor, {}},
        {"     Copy to Clipboard     ", "copyToClipboardAction", &PreviewWindow::CopyToClipboard, QKeySequence::Copy},
        {"     Zoom In     ", "zoomInAction", &PreviewWindow::ZoomIn, QKeySequence::ZoomIn},
        {"     Zoom Out     ", "zoomOutAction", &PreviewWindow::ZoomOut, QKeySequence::ZoomOut},
        {"     Save as PDF     ", "saveAsPdfAction", &PreviewWindow::SaveAsPdf, QKeySequence::Save},
        {"     EXIT     ", "exitAction", &PreviewWindow::Exit, {}},
    };
    for (const Item& item : items) {
        QAction* action = menuBar()->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        if (!item.shortcut.isEmpty()) {
            action->setShortcut(item.shortcut);
            // WindowShortcut keeps keys such as Ctrl+C bound to this window only, so they do not
            // fire while the main screen is active.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, item.run);
    }
}

void PreviewWindow::Clear() {
    path_.clear();
    bytes_.clear();
    // The view drops its pointer before shown_ deletes the document, so the view never holds a
    // freed document.
    view_->SetDocument(nullptr);
    shown_.reset();
}

bool PreviewWindow::Load(const std::string& path) {
    // An unreadable file returns false and leaves the previous document, path and bytes as they
    // were.
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return false;
    RtfReading reading = ReadRtfDocument(*bytes);
    if (reading.refusal != RtfRefusal::None) {
        // Shown, it would hold the program for minutes; the caller goes on
        // as for a file that could not be loaded.
        desk_.context().dialogs.ShowMessage(TooComplexToShowMessage(
            std::filesystem::path(path).filename().string(), RtfRefusalReason(reading.refusal)));
        return false;
    }
    // Path and bytes are replaced only once the document has been accepted.
    path_ = path;
    bytes_ = std::move(*bytes);
    ShowDocument(std::move(reading.document));
    return true;
}

void PreviewWindow::ShowDocument(std::unique_ptr<QTextDocument> document) {
    // The view lets go of the old document before shown_ replaces and deletes it.
    view_->SetDocument(nullptr);
    shown_ = std::move(document);
    // A viewing font chosen earlier carries over to every newly loaded document.
    if (!viewingFont_.isEmpty()) ApplyViewingFont(viewingFont_);
    view_->SetDocument(shown_.get());
    // The page takes the keys (PageUp, PageDown), not the commands below it.
    view_->setFocus(Qt::OtherFocusReason);
}

int PreviewWindow::zoomPercent() const { return view_->zoomPercent(); }

// No document shown counts as zero pages.
int PreviewWindow::pageCount() const { return shown_ ? RtfPageCount(*shown_) : 0; }

void PreviewWindow::ApplyViewingFont(const QString& family) {
    // The family is kept even with no document shown, so the next loaded document gets it.
    viewingFont_ = family;
    if (!shown_ || family.isEmpty()) return;
    QTextCursor all(shown_.get());
    // Merging only the family into the whole document keeps sizes, bold and other formatting.
    // Relayout then resizes the canvas, since the page count may change.
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({family});
    all.mergeCharFormat(format);
    view_->Relayout();
}

void PreviewWindow::SetZoom(int percent) { view_->SetZoomPercent(percent); }

void PreviewWindow::ApplyRememberedViewing() {
    const std::optional<ViewingSettings> settings = ReadViewingSettings(desk_.context().session.dataPath);
    if (!settings) return;
    // The font is reapplied only when it differs, because applying it rewrites the whole document
    // and lays it out again. An empty remembered name does not remove a font already applied.
    if (!settings->fontName.empty() && QString::fromStdString(settings->fontName) != viewingFont_) {
        ApplyViewingFont(QString::fromStdString(settings->fontName));
    }
    if (settings->zoomPercent) SetZoom(*settings->zoomPercent);
}

void PreviewWindow::RememberViewing() {
    WriteViewingSettings(desk_.context().session.dataPath, viewingFont_.toStdString(), zoomPercent());
}

bool PreviewWindow::event(QEvent* event) {
    // Becoming active closes any open printer selection and picks up font and zoom written since
    // the last activation.
    if (event->type() == QEvent::WindowActivate) {
        desk_.ClosePrinterSelection();
        ApplyRememberedViewing();
    }
    return QMainWindow::event(event);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    // Escape runs the same path as EXIT, so the main screen comes back.
    if (event->key() == Qt::Key_Escape) {
        Exit();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void PreviewWindow::Print() {
    Dialogs& dialogs = desk_.context().dialogs;
    // The printed pages keep the document's own fonts, whatever is viewed.
    const std::unique_ptr<QTextDocument> document = ReadRtf(bytes_);
    const std::unique_ptr<QPrinter> printer = desk_.currentPrinter().MakePrinter();
    // A null printer (missing, or its queue stopped), an invalid printer and a failed job all give
    // the same failure message.
    if (!printer || !printer->isValid() || !PrintRtfPages(*document, *printer)) {
        dialogs.ShowMessage(PrintingFailureMessage(kPrinterErrorNumber));
        return;
    }
    dialogs.ShowMessage(kPrintingMessage, kPrintingTitle);
}

void PreviewWindow::PrintSetup() { desk_.OpenPrinterSelection(); }

void PreviewWindow::FontForViewing() {
    // The dialog starts on the window's font with the viewing family, if there is one, so it opens
    // on what is shown.
    QFont current = font();
    if (!viewingFont_.isEmpty()) current.setFamilies({viewingFont_});
    // Cancelled or not, the file then holds what the window shows: the
    // viewing font (none when the document keeps its own) and the zoom.
    if (const std::optional<QFont> chosen = chooseFont_(current, this)) ApplyViewingFont(chosen->family());
    RememberViewing();
}

void PreviewWindow::DefaultViewingFont() {
    // The stored settings are forgotten first, so the next activation finds nothing to reapply.
    ForgetViewingSettings(desk_.context().session.dataPath);
    viewingFont_.clear();
    SetZoom(kStandardZoom);
    // The path is copied because Clear empties path_ before Load needs it.
    const std::string path = path_;
    // Reloading from the file is the only way back to the document's own fonts, because the parsed
    // copy was rewritten in place. If the reload fails, the window stays empty and keeps its old
    // title.
    Clear();
    if (Load(path)) setWindowTitle(QStringLiteral("PREVIEW - %1").arg(QString::fromStdString(std::filesystem::path(path).filename().string())));
}

void PreviewWindow::EditInWordProcessor() {
    // With no document loaded, only the main screen comes back; the launcher's result is not
    // checked.
    if (!path_.empty()) desk_.previewViewer().StartLauncher(path_);
    desk_.ShowMainScreen();
    close();
}

void PreviewWindow::CopyToClipboard() {
    // With nothing loaded there is nothing to copy, and no message appears.
    if (bytes_.empty()) return;
    // release() hands the mime data to the clipboard, which takes ownership of it.
    QApplication::clipboard()->setMimeData(RtfClipboardData(bytes_).release());
    desk_.context().dialogs.ShowMessage(kCopiedMessage);
}

void PreviewWindow::ZoomIn() {
    // Each zoom step is saved at once, so the next activation restores it.
    SetZoom(ZoomedIn(zoomPercent()));
    RememberViewing();
}

void PreviewWindow::ZoomOut() {
    SetZoom(ZoomedOut(zoomPercent()));
    RememberViewing();
}

void PreviewWindow::SaveAsPdf() {
    if (bytes_.empty()) return;
    Dialogs& dialogs = desk_.context().dialogs;
    // The save dialog opens in the user's documents folder, proposing a name built from the loaded
    // file's name.
    const std::string folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    const auto chosen = dialogs.ChooseFileToSave(kSaveAsPdfTitle, folder,
                                                 ProposedPdfName(std::filesystem::path(path_).filename().string()),
                                                 "*.pdf");
    if (!chosen) return;
    const std::string pdfPath = WithPdfExtension(*chosen);
    QString error;
    // The export works from the stored bytes, so, like printing, it uses the document's own fonts.
    // Success shows no message.
    if (!ExportRtfToPdf(bytes_, QString::fromStdString(pdfPath), &error)) {
        dialogs.ShowMessage(PdfFailureMessage(pdfPath, error.toStdString()));
    }
}

void PreviewWindow::Exit() {
    desk_.ShowMainScreen();
    close();
}

}  // namespace qm::ui
