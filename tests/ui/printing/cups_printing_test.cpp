// Printing from the preview on a real queue of the system's print service:
// the queue is chosen in the printer selection and the preview's "Print"
// sends the document to it, all through real mouse clicks. The PDF the
// queue writes must have the pages and the words of the viewer's own PDF of
// the same document. A stopped queue gives the printing failure message.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <memory>

#include "app/file_panel/client_file_open.h"
#include "app/preview/preview_messages.h"
#include "files/preview_settings.h"
#include "printing/pdf_print_queue.h"
#include "rtf/rtf_pages.h"
#include "support/fake_program_starter.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/preview/preview_window.h"
#include "ui/preview/printer_selection_window.h"

using qm::ui::DocumentsDesk;
using qm::ui::PreviewWindow;
using qm::ui::testing::PdfPrintQueue;
using qm::ui::testing::RunProgram;
using qm::ui::testing::UiFixture;

namespace {

constexpr int kPrintTimeoutMs = 90000;
constexpr int kWorksheetForm1Row = 0;
constexpr int kFinancialAffidavitRow = 3;

QString Text(const std::string& text) { return QString::fromStdString(text); }

int PdfPages(const QString& pdf) {
    QString info;
    if (RunProgram(QStringLiteral("pdfinfo"), {pdf}, &info) != 0) return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The words of each page in reading order, a marker before every page.
QStringList PageWords(const QString& pdf) {
    QStringList words;
    const int pages = PdfPages(pdf);
    for (int page = 1; page <= pages; ++page) {
        QString text;
        RunProgram(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), pdf, QStringLiteral("-")},
                   &text);
        words << QStringLiteral("=== page %1").arg(page);
        words << text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return words;
}

// A command below the preview's document is a link; the click lands on its
// text.
void ClickLink(QWidget* window, const char* objectName) {
    auto* link = window->findChild<QLabel*>(QString::fromLatin1(objectName));
    QVERIFY2(link, objectName);
    const int textWidth = link->fontMetrics().horizontalAdvance(link->accessibleName());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(std::min(textWidth, link->width()) / 2, link->height() / 2));
}

void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The example case open on the main screen, a document of it in the preview.
struct PrintingScene {
    PrintingScene() {
        const auto outcome = qm::OpenClientFileAt(fixture.session(), fixture.dialogs,
                                                  UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        QCOMPARE_EQ(int(outcome.status), int(qm::OpenStatus::Opened));
        desk().SetProgramStarter(&starter);
        fixture.mainScreen().show();
        fixture.dialogs.shown.clear();
    }
    DocumentsDesk& desk() { return qm::ui::DocumentsDeskOf(fixture.mainScreen()); }

    PreviewWindow* Preview(int documentRow) {
        auto* formsPrint = fixture.mainScreen().findChild<QPushButton*>(QStringLiteral("formsPrintButton"));
        if (!formsPrint) return nullptr;
        QTest::mouseClick(formsPrint, Qt::LeftButton);
        if (!desk().documentsWindow()) return nullptr;
        ClickRow(desk().documentsWindow()->documentsList(), documentRow);
        return desk().previewWindow();
    }

    // "Print Setup", then the queue's line in the printer selection.
    void ChoosePrinter(PreviewWindow* preview, const QString& name) {
        ClickLink(preview, "printSetupCommand");
        qm::ui::PrinterSelectionWindow* selection = desk().printerSelection();
        QVERIFY(selection && selection->isVisible());
        const QList<QListWidgetItem*> lines = selection->printersList()->findItems(name, Qt::MatchExactly);
        QVERIFY2(lines.size() == 1, qPrintable(name + QStringLiteral(" is not listed once")));
        ClickRow(selection->printersList(), selection->printersList()->row(lines.first()));
        QVERIFY(!selection->isVisible());
    }

    QByteArray PrinterFile() const {
        QFile file(Text(fixture.dataPath() + "/" + qm::kPrinterFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    UiFixture fixture;
    qm::testing::FakeProgramStarter starter;
};

}  // namespace

class CupsPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        queue_ = std::make_unique<PdfPrintQueue>();
        if (queue_->problem().isEmpty()) return;
        // Root can set up the print service, so it must; others may lack it.
        if (geteuid() != 0) QSKIP(qPrintable(QStringLiteral("no CUPS PDF queue: ") + queue_->problem()));
        QFAIL(qPrintable(queue_->problem()));
    }
    void cleanupTestCase() { queue_.reset(); }

    void printsOnTheChosenQueue_data() {
        QTest::addColumn<int>("documentRow");
        QTest::newRow("Worksheet Form 1") << kWorksheetForm1Row;
        QTest::newRow("Financial Affidavit") << kFinancialAffidavitRow;
    }
    void printsOnTheChosenQueue() {
        QFETCH(int, documentRow);
        PrintingScene scene;
        PreviewWindow* preview = scene.Preview(documentRow);
        QVERIFY(preview && preview->isVisible());
        scene.ChoosePrinter(preview, queue_->name());
        QCOMPARE(scene.PrinterFile(), (queue_->name() + QStringLiteral("\r\n")).toLocal8Bit());

        const int printedBefore = static_cast<int>(queue_->PrintedPdfs().size());
        ClickLink(preview, "printCommand");
        QCOMPARE(scene.fixture.dialogs.messages(), std::vector<std::string>{qm::kPrintingMessage});
        const QString printed = queue_->WaitForPrintedPdf(printedBefore + 1, kPrintTimeoutMs);
        QVERIFY2(!printed.isEmpty(), "the queue wrote no PDF in time");
        QVERIFY(queue_->JobsNotDone().isEmpty());

        QTemporaryDir work;
        const QString viewerPdf = work.filePath(QStringLiteral("viewer.pdf"));
        QFile shown(Text(preview->path()));
        QVERIFY(shown.open(QIODevice::ReadOnly));
        QString error;
        QVERIFY2(qm::ExportRtfToPdf(shown.readAll().toStdString(), viewerPdf, &error), qPrintable(error));
        QCOMPARE(PdfPages(printed), preview->pageCount());
        QCOMPARE(PdfPages(printed), PdfPages(viewerPdf));
        const QStringList printedWords = PageWords(printed);
        QVERIFY(printedWords.size() > 50);
        QCOMPARE(printedWords, PageWords(viewerPdf));
        QVERIFY(preview->isVisible());
    }

    void aStoppedQueueGivesTheFailureMessage() {
        PrintingScene scene;
        PreviewWindow* preview = scene.Preview(kWorksheetForm1Row);
        QVERIFY(preview);
        scene.ChoosePrinter(preview, queue_->name());
        const int printedBefore = static_cast<int>(queue_->PrintedPdfs().size());
        QVERIFY(queue_->Stop());
        ClickLink(preview, "printCommand");
        const bool restarted = queue_->Restart();
        QCOMPARE(scene.fixture.dialogs.messages(),
                 std::vector<std::string>{qm::PrintingFailureMessage(qm::kPrinterErrorNumber)});
        QVERIFY(queue_->JobsNotDone().isEmpty());  // nothing waits to come out later
        QVERIFY(restarted);
        QVERIFY(preview->isVisible());

        // The program goes on: the same queue prints once it runs again.
        scene.fixture.dialogs.shown.clear();
        ClickLink(preview, "printCommand");
        QCOMPARE(scene.fixture.dialogs.messages(), std::vector<std::string>{qm::kPrintingMessage});
        QVERIFY(!queue_->WaitForPrintedPdf(printedBefore + 1, kPrintTimeoutMs).isEmpty());
    }

private:
    std::unique_ptr<PdfPrintQueue> queue_;
};

QTEST_MAIN(CupsPrintingTest)
#include "cups_printing_test.moc"
