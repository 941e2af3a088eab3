// The preview window with its commands, the viewing font and printer files,
// printing to a PDF printer, and the printer selection.
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "app/preview/preview_messages.h"
#include "files/preview_settings.h"
#include "app/file_panel/client_file_open.h"
#include "rtf/crafted_rtf.h"
#include "support/fake_program_starter.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/preview/current_printer.h"
#include "ui/preview/preview_window.h"
#include "ui/preview/printer_selection_window.h"
#include "ui/preview/rtf_page_view.h"

using qm::testing::FakeProgramStarter;
using qm::ui::DocumentsDesk;
using qm::ui::PreviewWindow;
using qm::ui::testing::UiFixture;

namespace {

// Converts the std::string paths and texts of the desk and dialogs to QString for Qt comparisons.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF, counted from its page objects.
int PdfPageCount(const QString& path) {
    // The [^s] keeps page-tree nodes, whose type is /Pages, out of the count, so each leaf page
    // object matches once; static so the pattern is built once.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 maps each byte to one character, so binary stream data in the PDF cannot break the
    // decoding.
    return static_cast<int>(QString::fromLatin1(ReadAll(path)).count(page));
}

// The example case open, a fake program starter, the desktop's own viewer.
struct PreviewScene {
    // Opens the example case the way the file panel does and requires the Opened status before any
    // test step runs.
    PreviewScene() {
        const auto outcome = qm::OpenClientFileAt(fixture.session(), fixture.dialogs,
                                                  UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        QCOMPARE_EQ(int(outcome.status), int(qm::OpenStatus::Opened));
        // Swaps in the fake starter so documents handed to an outside program are recorded in
        // openedFiles instead of launched.
        desk().SetProgramStarter(&starter);
        // Clears the dialogs raised while opening, so each test sees only the messages its own
        // steps produce.
        fixture.dialogs.shown.clear();
    }
    DocumentsDesk& desk() { return qm::ui::DocumentsDeskOf(fixture.mainScreen()); }
    // The viewing font file, the printer file and the previewed documents all sit in the fixture's
    // data folder.
    std::string data(const char* name) const { return fixture.dataPath() + "/" + name; }
    QByteArray file(const char* name) const { return ReadAll(Text(data(name))); }
    // Replaces the whole file; a failed open fails the current test through QVERIFY.
    void write(const char* name, const QByteArray& bytes) {
        QFile out(Text(data(name)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Chooses a row in the documents window and returns the desk's preview window, which a refused
    // document leaves null or hidden; rows 0, 2, 4 and 5 are the worksheet, cover page,
    // questionnaire and Analysis.
    PreviewWindow* Preview(int documentRow = 0) {
        desk().ChooseFromDocumentsWindow(documentRow);
        return desk().previewWindow();
    }

    UiFixture fixture;
    FakeProgramStarter starter;
};

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void worksheetForm1InThePreview() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("PREVIEW - ~form1.tmp"));
        QCOMPARE(Text(preview->path()), Text(scene.data("~form1.tmp")));
        QVERIFY(preview->pageCount() >= 1);
        // The checks below require the worksheet heading and the client name in the parsed text,
        // and no raw RTF control words.
        const QString text = preview->shownDocument()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("CHILD SUPPORT GUIDELINES WORKSHEET")));
        QVERIFY(text.contains(QStringLiteral("HARTLEY"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QStringLiteral("\\par")));
        QVERIFY(scene.starter.openedFiles.empty());  // shown, not handed on
        QStringList menu;
        // Collects the menu bar's captions in order; the padding spaces are part of each expected
        // caption.
        for (QAction* action : preview->menuBar()->actions()) menu << action->text();
        QCOMPARE(menu, (QStringList{"PRINT and Edit in Word Processor", "     Copy to Clipboard     ",
                                   "     Zoom In     ", "     Zoom Out     ", "     Save as PDF     ",
                                   "     EXIT     "}));
        // The four commands under the page are labels rather than buttons, found by object name.
        for (const char* command : {"printCommand", "printSetupCommand", "fontForViewingCommand",
                                    "defaultViewingFontCommand"}) {
            QVERIFY2(preview->findChild<QLabel*>(command), command);
        }
        // The next document replaces it in the same window.
        QCOMPARE(scene.Preview(2), preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("PREVIEW - ~Cover_Page.tmp"));
        // Neither document raised any dialog.
        QVERIFY(scene.fixture.dialogs.shown.empty());
    }

    // Each row gives a start zoom and the result of one step in and one step out: steps are 10 up
    // to 100 and 20 above it, zoom out stops at 20, and a step in past 400 leaves the zoom, e.g.
    // 390 + 20 = 410 keeps 390.
    void zoomSteps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("zoomedIn");
        QTest::addColumn<int>("zoomedOut");
        QTest::newRow("90") << 90 << 100 << 80;
        QTest::newRow("100") << 100 << 110 << 90;
        QTest::newRow("110") << 110 << 130 << 90;
        QTest::newRow("120") << 120 << 140 << 100;
        QTest::newRow("30") << 30 << 40 << 20;
        QTest::newRow("20") << 20 << 30 << 20;
        QTest::newRow("390") << 390 << 390 << 370;
        QTest::newRow("400") << 400 << 400 << 380;
    }
    void zoomSteps() {
        QFETCH(int, from);
        QFETCH(int, zoomedIn);
        QFETCH(int, zoomedOut);
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        // Runs once zooming in and once zooming out, each from the same start.
        for (const bool in : {true, false}) {
            // Rewritten on each pass because the previous step saved its own zoom there; the empty
            // first line means no viewing font.
            scene.write(qm::kViewingFontFile, "\r\n" + QByteArray::number(from) + "\r\n");
            preview->ApplyRememberedViewing();
            QCOMPARE(preview->zoomPercent(), from);
            const int pageWidth = preview->pageView().widget()->width();
            if (in) preview->ZoomIn(); else preview->ZoomOut();
            const int expected = in ? zoomedIn : zoomedOut;
            QCOMPARE(preview->zoomPercent(), expected);
            // Each step saves the new zoom back in the same two-line CRLF layout.
            QCOMPARE(scene.file(qm::kViewingFontFile), "\r\n" + QByteArray::number(expected) + "\r\n");
            // The page widget widens only when the zoom actually grew; at a limit, e.g. 400 zoomed
            // in, both sides are false.
            QCOMPARE(preview->pageView().widget()->width() > pageWidth, expected > from);
        }
    }

    void zoomFromTheMenu() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        // With no viewing file written, the preview opens at 100.
        QCOMPARE(preview->zoomPercent(), 100);
        preview->findChild<QAction*>(QStringLiteral("zoomInAction"))->trigger();
        preview->findChild<QAction*>(QStringLiteral("zoomInAction"))->trigger();
        // Two steps in go 100, 110, 130, and one step out from 130 lands on 110, matching the
        // table's step sizes.
        QCOMPARE(preview->zoomPercent(), 130);
        preview->findChild<QAction*>(QStringLiteral("zoomOutAction"))->trigger();
        QCOMPARE(preview->zoomPercent(), 110);
    }

    void viewingFontFile() {
        PreviewScene scene;
        // Font family on the first line, zoom on the second, each ending in CRLF.
        scene.write(qm::kViewingFontFile, "Courier New\r\n150\r\n");
        PreviewWindow* preview = scene.Preview(0);
        preview->ApplyRememberedViewing();
        QCOMPARE(preview->zoomPercent(), 150);
        QCOMPARE(preview->viewingFont(), QStringLiteral("Courier New"));
        // charFormat reads the character before the cursor, so one step forward gives the first
        // character's format.
        QTextCursor cursor(preview->shownDocument());
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));

        // The font dialog: the chosen family for viewing, remembered with the zoom.
        preview->SetFontChooser([](const QFont& current, QWidget*) {
            QFont chosen = current;
            chosen.setFamilies({QStringLiteral("DejaVu Serif")});
            return std::optional<QFont>(chosen);
        });
        preview->FontForViewing();
        // The chosen family replaces the first line while the zoom of 150 is kept.
        QCOMPARE(scene.file(qm::kViewingFontFile), QByteArray("DejaVu Serif\r\n150\r\n"));
        // Cancelling the dialog changes nothing.
        preview->SetFontChooser([](const QFont&, QWidget*) { return std::optional<QFont>(); });
        preview->FontForViewing();
        QCOMPARE(preview->viewingFont(), QStringLiteral("DejaVu Serif"));

        // "Default Viewing Font ": the file emptied, the document's own fonts again.
        preview->DefaultViewingFont();
        QCOMPARE(scene.file(qm::kViewingFontFile), QByteArray());
        QCOMPARE(preview->viewingFont(), QString());
        // Resetting also returns the zoom to 100 and keeps the same document in the window.
        QCOMPARE(preview->zoomPercent(), 100);
        QCOMPARE(preview->windowTitle(), QStringLiteral("PREVIEW - ~form1.tmp"));
        // Re-reading the emptied file gives the same defaults, so nothing stale is applied.
        preview->ApplyRememberedViewing();
        QCOMPARE(preview->zoomPercent(), 100);
        QCOMPARE(preview->viewingFont(), QString());
    }

    // "Font for viewing" cancelled: the file is written all the same with
    // what the window shows (no viewing font of its own, the zoom).
    void cancelledFontDialogStillWritesTheViewingFile() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        preview->ZoomIn();
        preview->ZoomIn();  // 130, written to the file
        // Emptied after the zoom steps saved 130, so any later contents come only from the
        // cancelled dialog.
        scene.write(qm::kViewingFontFile, "");
        int dialogs = 0;
        preview->SetFontChooser([&dialogs](const QFont&, QWidget*) {
            ++dialogs;
            return std::optional<QFont>();
        });
        auto* command = preview->findChild<QLabel*>(QStringLiteral("fontForViewingCommand"));
        // Clicks inside the label's contents, 6 pixels from its left edge at half height, so the
        // command runs through its mouse handling.
        QTest::mouseClick(command, Qt::LeftButton, {}, QPoint(command->contentsRect().left() + 6, command->height() / 2));
        QCOMPARE(dialogs, 1);
        // Cancel still writes an empty font line and the current zoom of 130.
        QCOMPARE(scene.file(qm::kViewingFontFile), QByteArray("\r\n130\r\n"));
        QCOMPARE(preview->viewingFont(), QString());
    }

    void printingToAPdfPrinter() {
        PreviewScene scene;
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
        // Routes the desk's current printer to a PDF file so the printed pages can be counted.
        scene.desk().currentPrinter().PrintToPdfFile(pdf);
        PreviewWindow* preview = scene.Preview(5);  // the Analysis: several pages
        QVERIFY(preview->pageCount() > 1);
        // Viewing font and zoom do not change what is printed.
        preview->SetFontChooser([](const QFont&, QWidget*) { return std::optional<QFont>(QFont("DejaVu Serif", 30)); });
        preview->FontForViewing();
        preview->ZoomIn();
        preview->Print();
        // Printing raises exactly one dialog, the printing notice, and no error message.
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(Text(scene.fixture.dialogs.shown[0].text), QStringLiteral("Now Printing to Default Printer"));
        QCOMPARE(Text(scene.fixture.dialogs.shown[0].title), QStringLiteral("Printing..."));
        // Back to the document's own fonts, so pageCount is the plain layout the printed PDF must
        // match.
        preview->DefaultViewingFont();
        QCOMPARE(PdfPageCount(pdf), preview->pageCount());
        QVERIFY(preview->isVisible());
    }

    void printingFailureIsReported() {
        PreviewScene scene;
        // A path under a folder that does not exist, so writing the PDF fails.
        scene.desk().currentPrinter().PrintToPdfFile(QStringLiteral("/nonexistent-folder/x/printed.pdf"));
        PreviewWindow* preview = scene.Preview(0);
        preview->Print();
        // The failure is reported as this single message and the preview stays open.
        QCOMPARE(scene.fixture.dialogs.messages(), std::vector<std::string>{"482 0"});
        QVERIFY(preview->isVisible());
    }

    void copyToClipboardAsRtfAndText() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(2);
        preview->CopyToClipboard();
        QCOMPARE(scene.fixture.dialogs.messages(),
                 std::vector<std::string>{"This document has been copied to the 'clipboard'.  You can paste this "
                                          "document into another application."});
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // The RTF flavour holds the document file's exact bytes; the text flavour holds readable
        // text without RTF markup.
        QCOMPARE(copied->data(QStringLiteral("text/rtf")), scene.file("~Cover_Page.tmp"));
        QVERIFY(copied->text().contains(QStringLiteral("HARTLEY"), Qt::CaseInsensitive));
        QVERIFY(!copied->text().contains(QStringLiteral("\\rtf")));
    }

    void saveAsPdf() {
        PreviewScene scene;
        QTemporaryDir out;
        // The queued answer for the save dialog has no extension; the check below expects .pdf
        // appended to it.
        scene.fixture.dialogs.fileAnswers.push_back(out.filePath(QStringLiteral("Hartley worksheet")).toStdString());
        PreviewWindow* preview = scene.Preview(0);
        preview->SaveAsPdf();
        const QString pdf = out.filePath(QStringLiteral("Hartley worksheet.pdf"));
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));
        QCOMPARE(PdfPageCount(pdf), preview->pageCount());
        QVERIFY(scene.fixture.dialogs.unanswered.empty());
    }

    void editInWordProcessorHandsTheFileOver() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(4);  // the questionnaire
        QCOMPARE(preview->windowTitle(), QStringLiteral("PREVIEW - QUESTIONAIRE"));
        scene.starter.openedFiles.clear();  // the questionnaire also went to the launcher
        // Hidden first so the later check shows the command brings the main screen back.
        scene.fixture.mainScreen().hide();
        preview->findChild<QAction*>(QStringLiteral("editInWordProcessorAction"))->trigger();
        // The launcher gets the preview's own path, exactly once.
        QCOMPARE(scene.starter.openedFiles, std::vector<std::string>{preview->path()});
        QVERIFY(Text(preview->path()).endsWith(QStringLiteral("/questionaire.rtf")));
        QVERIFY(!preview->isVisible());
        QVERIFY(scene.fixture.mainScreen().isVisible());
    }

    // A questionnaire of the shared data folder that would hold the layout
    // for minutes is refused with a message; the launcher still gets it.
    void tooComplexDocumentIsRefused() {
        PreviewScene scene;
        // Overwrites the questionnaire in the data folder with the crafted RTF from
        // FormatRuns(180000) before row 4 is chosen.
        scene.write("questionaire.rtf", QByteArray::fromStdString(qm::crafted::FormatRuns(180000)));
        PreviewWindow* preview = scene.Preview(4);
        QCOMPARE(scene.fixture.dialogs.messages(),
                 std::vector<std::string>{qm::TooComplexToShowMessage(
                     "questionaire.rtf", "it has a word whose font or style changes more than 50 times")});
        // A refused document leaves either no preview window or a hidden one.
        QVERIFY(!preview || !preview->isVisible());
        // Refusing to show the document does not stop it being handed to the outside program.
        QCOMPARE(scene.starter.openedFiles, std::vector<std::string>{scene.data("questionaire.rtf")});
        // The next document shows as before.
        scene.fixture.dialogs.shown.clear();
        preview = scene.Preview(0);
        QVERIFY(preview && preview->isVisible());
        QVERIFY(scene.fixture.dialogs.shown.empty());
    }

    // Each document opens at its first page with the keys on the page;
    // Ctrl+End and Ctrl+Home go to the last and the first page.
    void pagesByKeyboard() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(5);  // the Analysis: several pages
        // Focus and key checks hold only once the window is active, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto* pages = preview->findChild<qm::ui::RtfPageView*>(QStringLiteral("previewPages"));
        // The page view holds the focus when a document opens, so the keys below reach it.
        QCOMPARE(QApplication::focusWidget(), pages);
        QScrollBar* bar = pages->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // A positive maximum confirms the pages are taller than the view.
        QVERIFY(bar->maximum() > 0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        // One page up from the end must leave the bottom.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QVERIFY(bar->value() < bar->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);

        // The next document does not start where the last one was left.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(bar->value() > 0);
        // Choosing the same row again reuses the window, scrolls back to the top and gives the
        // pages the focus again.
        QCOMPARE(scene.Preview(5), preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(QApplication::focusWidget(), pages);
    }

    // Tab goes from the page through the commands under it, left to right,
    // and back to the page; Enter runs the command with the focus.
    void commandsByTab() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto* pages = preview->findChild<qm::ui::RtfPageView*>(QStringLiteral("previewPages"));
        QCOMPARE(QApplication::focusWidget(), pages);
        QStringList reached;
        // Five presses cover the four commands and the return to the page view.
        for (int presses = 0; presses < 5; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, (QStringList{"printCommand", "printSetupCommand", "fontForViewingCommand",
                                       "defaultViewingFontCommand", "previewPages"}));
        int dialogs = 0;
        preview->SetFontChooser([&dialogs](const QFont&, QWidget*) {
            ++dialogs;
            return std::optional<QFont>();
        });
        // Two steps back from the page view pass the default font command and reach the font
        // command.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("fontForViewingCommand"));
        // Return on a focused command runs it, here opening the injected font dialog once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialogs, 1);
    }

    void escapeAndExitCloseIt() {
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        // Escape hides the window; choosing the row again shows the same object.
        QTest::keyClick(preview, Qt::Key_Escape);
        QVERIFY(!preview->isVisible());
        scene.Preview(0);
        QVERIFY(preview->isVisible());
        // EXIT hides the preview and leaves the main screen visible.
        preview->findChild<QAction*>(QStringLiteral("exitAction"))->trigger();
        QVERIFY(!preview->isVisible());
        QVERIFY(scene.fixture.mainScreen().isVisible());
        QVERIFY(QFileInfo::exists(Text(scene.data("~form1.tmp"))));  // closing keeps the file
    }

    void printerSelection() {
        PreviewScene scene;
        // The installed printer list is injected, so the test does not depend on the machine's
        // printers.
        scene.desk().SetInstalledPrinters([] { return QStringList{"Office Laser", "Front Desk Inkjet"}; });
        // The printer file names a printer missing from the installed list.
        scene.write(qm::kPrinterFile, "Old Printer\r\n");
        PreviewWindow* preview = scene.Preview(0);
        preview->PrintSetup();
        auto* selection = scene.desk().printerSelection();
        QVERIFY(selection && selection->isVisible());
        QCOMPARE(selection->windowTitle(), QStringLiteral("Printer Selection"));
        QCOMPARE(selection->printersList()->count(), 2);
        QCOMPARE(selection->printersList()->item(1)->text(), QStringLiteral("Front Desk Inkjet"));
        // The printer line shows the saved name after the prefix even though that printer is not
        // installed.
        QCOMPARE(selection->printerLine()->text(), QStringLiteral("Printer:  Old Printer"));
        QVERIFY(!selection->noPrintersNotice()->isVisible());
        QListWidget* list = selection->printersList();
        // Clicks the centre of the second entry; one click picks it and closes the selection
        // window.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(!selection->isVisible());
        QCOMPARE(scene.desk().currentPrinter().name(), QStringLiteral("Front Desk Inkjet"));
        // The choice is saved to the printer file with a CRLF ending.
        QCOMPARE(scene.file(qm::kPrinterFile), QByteArray("Front Desk Inkjet\r\n"));
        // The system does not know it: the job goes to no other printer.
        preview->Print();
        QCOMPARE(scene.fixture.dialogs.messages(), std::vector<std::string>{"482 0"});
        QVERIFY(preview->isVisible());
    }

    void printerSelectionWithoutPrinters() {
        PreviewScene scene;
        scene.desk().SetInstalledPrinters([] { return QStringList{}; });
        scene.desk().OpenPrinterSelection();
        auto* selection = scene.desk().printerSelection();
        // With an empty list, the notice is shown in place of the list.
        QVERIFY(selection->noPrintersNotice()->isVisible());
        QVERIFY(!selection->printersList()->isVisible());
        QCOMPARE(selection->printerLine()->text(), QString());  // no printer file
        QCOMPARE(scene.desk().currentPrinter().name(), QString());
    }

    void screenshots() {
        const QString dir = qEnvironmentVariable("QM_SCREENSHOTS_DIR");
        // Runs only when the environment variable names a folder for the images.
        if (dir.isEmpty()) QSKIP("QM_SCREENSHOTS_DIR not set");
        PreviewScene scene;
        PreviewWindow* preview = scene.Preview(0);
        // A fixed size gives the saved image the same dimensions on every run.
        preview->resize(900, 1000);
        // Waits until the window is exposed so the grab holds painted content.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QVERIFY(preview->grab().save(dir + QStringLiteral("/preview-worksheet-form1.png")));
        scene.desk().OpenPrinterSelection();
        QVERIFY(scene.desk().printerSelection()->grab().save(dir + QStringLiteral("/printer-selection.png")));
    }
};

// QTEST_MAIN builds the main function that runs each private slot in declaration order.
QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
