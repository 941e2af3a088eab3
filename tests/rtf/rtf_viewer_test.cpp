// The RTF viewer: the program's documents read in full, the RTF it
// understands, paging and PDF export, and damaged input.
#include "crafted_rtf.h"
#include "rtf/rtf_clipboard.h"
#include "rtf/rtf_page_setup.h"
#include "rtf/rtf_pages.h"
#include "rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// Reads a whole file as bytes. A file that cannot be opened gives an empty string, which the
// callers treat as failure.
std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Wraps a body in a minimal RTF header. Its font table makes f0 Arial, the default through \deff0,
// and f1 Times New Roman, so the format tests can check font families.
std::string Rtf(const char* body) {
    return std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}") +
           body + "}";
}

// The document's plain text, for comparing what escapes and control words become.
QString TextOf(const std::string& rtf) { return qm::ReadRtf(rtf)->toPlainText(); }

// The fragment holding `text`, to look at its format.
QTextFragment FragmentWith(const QTextDocument& document, const QString& text) {
    // Scans blocks and then fragments in document order and returns the first fragment whose text
    // contains `text`, or a default fragment when none does.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text)) return it.fragment();
        }
    }
    return {};
}

// The first block whose text contains `text`, or an invalid block when none does.
QTextBlock BlockWith(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(text)) return block;
    }
    return {};
}

// The layout stacks pages one under another, so the block's top divided by the page height,
// truncated, is its 0-based page. A top at 1.2 page heights gives page 1.
int PageOf(QTextDocument& document, const QTextBlock& block) {
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    return static_cast<int>(rect.top() / document.pageSize().height());
}

}  // namespace

// A QtTest class: each private slot runs as a test function, and each _data slot supplies the rows
// for the slot of the same name without the suffix.
class RtfViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void documentsReadInFull_data();
    void documentsReadInFull();
    void textAndEscapes_data();
    void textAndEscapes();
    void characterFormats();
    void paragraphFormatsAndTabStops();
    void pageSetupAndPageBreaks();
    void pdfExportHasEveryPageAtPaperSize();
    void pdfExportFailureLeavesNoFile();
    void firstPageIsPainted();
    void clipboardCarriesRtfAndText();
    void damagedInputNeverBreaksTheViewer_data();
    void damagedInputNeverBreaksTheViewer();
    void everyTruncationOfADocumentIsRead();
    void tooComplexDocumentsAreRefused_data();
    void tooComplexDocumentsAreRefused();
    void largeOrdinaryDocumentOpens();

private:
    // Holds the generated documents and the exported PDFs for the whole run; it is removed when
    // the test object is destroyed.
    QTemporaryDir work_;
    // Documents are named case, kind and .rtf, where the case is the first word of the example's
    // file name.
    QString DocumentPath(const QString& caseName, const QString& kind) const {
        return work_.filePath(caseName + "." + kind + ".rtf");
    }
};

void RtfViewerTest::initTestCase() {
    QVERIFY(work_.isValid());
    // The documents come from the command line, as a user would get them.
    const QString data = work_.filePath("data");
    QVERIFY(QDir().mkpath(data));
    // The program's data files are copied into a writable folder, which is handed to the
    // command-line program through --data.
    for (const QFileInfo& file : QDir(QStringLiteral(QM_TEST_SOURCE_DIR "/data")).entryInfoList(QDir::Files)) {
        QVERIFY(QFile::copy(file.filePath(), data + "/" + file.fileName()));
    }
    // The command-line program turns each example case into each kind of document, and the
    // documents land in work_ for the tests below.
    const QStringList cases{"hartley-two-children", "okafor-split-custody"};
    for (const QString& caseName : cases) {
        for (const char* kind : {"form1", "form2", "cover", "affidavit", "analysis"}) {
            if (caseName.startsWith("okafor") && QLatin1String(kind) == "form2") continue;  // split custody
            QProcess cli;
            cli.start(QStringLiteral(QM_CLI_PATH),
                      {"document", kind, QStringLiteral(QM_TEST_SOURCE_DIR "/examples/") + caseName + ".qmk",
                       "--data", data, "-o", DocumentPath(caseName.section('-', 0, 0), kind)});
            // Each document has up to 60 seconds. A failure here stops the run before any test
            // function, since those tests depend on these files.
            QVERIFY(cli.waitForFinished(60000));
            QCOMPARE(cli.exitCode(), 0);
        }
    }
}

// Columns: the document's path, its expected page count, and phrases that must appear in the plain
// text in this order.
void RtfViewerTest::documentsReadInFull_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("inOrder");
    auto doc = [this](const char* c, const char* k) { return DocumentPath(c, k); };
    QTest::newRow("hartley form1") << doc("hartley", "form1") << 3
        << QStringList{"CHILD SUPPORT GUIDELINES WORKSHEET", "Petitioner's Exhibit A",
                       "NET MONTHLY INCOME OF PETITIONER, MEGAN HARTLEY", "$27,600.00", "$1,642.39",
                       "NET MONTHLY INCOME OF RESPONDENT, DANIEL HARTLEY", "$58,710.00",
                       "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT", "$915.66"};
    QTest::newRow("hartley form2") << doc("hartley", "form2") << 3
        << QStringList{"CHILD SUPPORT GUIDELINES WORKSHEET", "Name: Daniel Hartley", "Name: Megan Hartley",
                       "Method(s) Used to Determine Income", "$915.66",
                       "CHILD SUPPORT GUIDELINES WORKSHEET (continued)"};
    QTest::newRow("hartley cover") << doc("hartley", "cover") << 1
        << QStringList{"IN THE IOWA DISTRICT COURT FOR POLK COUNTY", "MEGAN HARTLEY", "Petitioner,",
                       "CDCD 058214", "DANIEL HARTLEY", "PETITIONER'S CHILD SUPPORT WORKSHEET",
                       "ATTORNEY FOR PETITIONER"};
    QTest::newRow("hartley affidavit") << doc("hartley", "affidavit") << 3
        << QStringList{"IN THE IOWA DISTRICT COURT FOR POLK COUNTY", "MEGAN HARTLEY", "DANIEL HARTLEY",
                       "AFFIDAVIT OF FINANCIAL STATUS", "DIVISION I - NET WORTH STATEMENT",
                       "Home, 1418 Oak Park Avenue", "182,000.00", "50,500.00"};
    QTest::newRow("hartley analysis") << doc("hartley", "analysis") << 2
        << QStringList{"Daniel Hartley", "Megan Hartley", "TOTAL INCOME", "58710.00", "27600.00",
                       "FEDERAL TAX ANALYSIS", "9427.50", "IOWA TAX ANALYSIS", "915.66"};
    QTest::newRow("okafor form1") << doc("okafor", "form1") << 3
        << QStringList{"CHILD SUPPORT GUIDELINES WORKSHEET", "NET MONTHLY INCOME OF PETITIONER, SAMUEL OKAFOR",
                       "NET MONTHLY INCOME OF RESPONDENT, RENÉE OKAFOR",
                       "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT", "66.01"};
    QTest::newRow("okafor cover") << doc("okafor", "cover") << 1
        << QStringList{"IN THE IOWA DISTRICT COURT FOR LINN COUNTY", "SAMUEL OKAFOR", "RENÉE OKAFOR",
                       "RESPONDENT'S CHILD SUPPORT WORKSHEET"};
    QTest::newRow("okafor affidavit") << doc("okafor", "affidavit") << 3
        << QStringList{"SAMUEL OKAFOR", "AFFIDAVIT OF FINANCIAL STATUS", "Renée Okafor",
                       "DIVISION I - NET WORTH STATEMENT"};
    QTest::newRow("okafor analysis") << doc("okafor", "analysis") << 2
        << QStringList{"Samuel Okafor", "Renée Okafor", "FEDERAL TAX ANALYSIS", "IOWA TAX ANALYSIS", "66.01"};
    // The program's own documents are read directly from the source data folder instead of being
    // generated.
    QTest::newRow("questionnaire") << QStringLiteral(QM_TEST_SOURCE_DIR "/data/questionaire.rtf") << 2
        << QStringList{"CLIENT QUESTIONNAIRE", "Write “unknown” rather", "1.  About You",
                       "Driver’s license number:", "2.  About the Other Parent", "Married filing jointly"};
    QTest::newRow("guidelines") << QStringLiteral(QM_TEST_SOURCE_DIR "/data/guidelines.rtf") << 8
        << QStringList{"HOW QUILLMARK 2004 APPLIES THE IOWA CHILD SUPPORT GUIDELINES",
                       "THIS IS NOT THE OFFICIAL TEXT", "1. Net monthly income", "Gross income", "Taxes"};
    QTest::newRow("manual") << QStringLiteral(QM_TEST_SOURCE_DIR "/data/manual.rtf") << 17
        << QStringList{"Manual of the Program", "Quillmark 2004 computes Iowa child support",
                       "1. How the program works"};
}

void RtfViewerTest::documentsReadInFull() {
    QFETCH(QString, file);
    QFETCH(int, pages);
    QFETCH(QStringList, inOrder);
    const std::string rtf = ReadFile(file);
    QVERIFY2(!rtf.empty(), qPrintable(file));
    const qm::RtfReading reading = qm::ReadRtfDocument(rtf);
    QCOMPARE(int(reading.refusal), int(qm::RtfRefusal::None));
    QTextDocument* document = reading.document.get();
    const QString text = document->toPlainText();
    // `from` moves past each phrase it finds, so every phrase must occur after the previous one; a
    // phrase found only earlier fails.
    qsizetype from = 0;
    for (const QString& phrase : inOrder) {
        const qsizetype at = text.indexOf(phrase, from);
        QVERIFY2(at >= 0, qPrintable(QString("missing or out of order: %1").arg(phrase)));
        from = at + phrase.size();
    }
    // Nothing of the RTF itself shows: no control words, braces or font names.
    QVERIFY2(!text.contains('\\') && !text.contains('{') && !text.contains('}'), qPrintable(text.left(400)));
    // Font names from the font table must not leak into the text.
    QVERIFY(!text.contains("Arial"));
    QCOMPARE(qm::RtfPageCount(*document), pages);
}

void RtfViewerTest::textAndEscapes_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("text");
    QTest::newRow("paragraphs and lines") << "one\\par two\\line three\\par" << "one\ntwo\nthree";
    QTest::newRow("tabs") << "a\\tab b\\cell c" << "a\tb\tc";
    QTest::newRow("windows-1252 bytes") << "Ren\\'e9e \\'93q\\'94 \\'80" << "Renée “q” €";
    QTest::newRow("unicode with one fallback") << "x\\u8217'y" << "x’y";
    QTest::newRow("unicode with two fallbacks") << "{\\uc2 x\\u8364\\'80\\'80y}" << "x€y";
    QTest::newRow("unicode without fallback") << "{\\uc0 \\u233\\u233}" << "éé";
    // RTF writes code points above 32767 as negative numbers: -3913 + 65536 = 61623, which is
    // 0xF0B7.
    QTest::newRow("negative unicode") << "\\u-3913?" << QString(QChar(0xF0B7));
    QTest::newRow("escaped specials") << "\\{a\\} \\\\ b\\~c" << QString("{a} \\ b c");  // plain text has no no-break spaces
    QTest::newRow("named quotes and dashes") << "\\lquote a\\rquote \\endash\\emdash" << "‘a’–—";
    // A control word with an unknown name is dropped with its number. The space after it only ends
    // the word and is not text.
    QTest::newRow("unknown words are ignored") << "a\\foo12 b\\zzz c" << "abc";
    QTest::newRow("starred destinations skipped") << "a{\\*\\generator Writer 1;}b{\\*\\x{y}z}c" << "abc";
    QTest::newRow("known destinations skipped")
        << "{\\info{\\title T}{\\author A}}{\\colortbl;\\red1\\green2\\blue3;}"
           "{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}{\\pict 0102}text"
        << "text";
    QTest::newRow("field shows its result") << "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}" << "shown";
    QTest::newRow("hidden text") << "a{\\v hidden}b" << "ab";
    // \bin3 takes the next three raw bytes, the two braces and the backslash, so they neither
    // change the grouping nor start a control word, and only the b remains as text.
    QTest::newRow("binary data skipped") << "a\\bin3 {}\\b" << "ab";
    // Raw carriage returns and line feeds in RTF source are not text.
    QTest::newRow("line breaks in the source mean nothing") << "a\r\nb\n" << "ab";
}

void RtfViewerTest::textAndEscapes() {
    QFETCH(QString, body);
    QFETCH(QString, text);
    QCOMPARE(TextOf(Rtf(body.toUtf8().constData())), text);
}

void RtfViewerTest::characterFormats() {
    // \fs counts half-points, so \fs20 is 10 points and \fs28 is 14. \f20 is not in the font
    // table.
    const auto document = qm::ReadRtf(Rtf(
        "\\fs20 plain {\\b bold}{\\i italic}{\\ul under}\\f1\\fs28 big\\plain reset \\f20 unknown"));
    const QTextCharFormat plain = FragmentWith(*document, "plain").charFormat();
    QCOMPARE(plain.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(plain.fontPointSize(), 10.0);
    QVERIFY(plain.fontWeight() == QFont::Normal && !plain.fontItalic() && !plain.fontUnderline());
    QCOMPARE(FragmentWith(*document, "bold").charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(FragmentWith(*document, "italic").charFormat().fontItalic());
    QVERIFY(FragmentWith(*document, "under").charFormat().fontUnderline());
    const QTextCharFormat big = FragmentWith(*document, "big").charFormat();
    QCOMPARE(big.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(big.fontPointSize(), 14.0);
    // \plain: the default font at 12 points; an undefined font: the default.
    const QTextCharFormat reset = FragmentWith(*document, "reset").charFormat();
    QCOMPARE(reset.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(reset.fontPointSize(), 12.0);
    QCOMPARE(FragmentWith(*document, "unknown").charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
}

void RtfViewerTest::paragraphFormatsAndTabStops() {
    const auto document = qm::ReadRtf(Rtf(
        "\\pard\\qc centred\\par right aligned keeps \\qr\\par"
        "\\pard\\tx360\\tqr\\tx7500\\tqc\\tx4000 tabs\\par"
        "\\pard\\li720\\fi-360\\ri100\\sb240\\sa60\\tx2000 indented\\par"
        "\\pard plain\\par"));
    QCOMPARE(BlockWith(*document, "centred").blockFormat().alignment(), Qt::AlignHCenter);
    // Paragraph properties at the paragraph mark count, and carry on until \pard.
    QCOMPARE(BlockWith(*document, "right aligned").blockFormat().alignment(), Qt::AlignRight);
    // The stops come back in position order, although they were written as 360, 7500 and 4000.
    // Each \tqr or \tqc sets the kind of the \tx that follows it.
    const QList<QTextOption::Tab> tabs = BlockWith(*document, "tabs").blockFormat().tabPositions();
    QCOMPARE(tabs.size(), 3);
    // Tab positions are held in Qt units; multiplying by kTwipsPerQtUnit gives back the twips
    // written.
    QCOMPARE(tabs[0].position * qm::kTwipsPerQtUnit, 360.0);
    QCOMPARE(tabs[0].type, QTextOption::LeftTab);
    QCOMPARE(tabs[1].position * qm::kTwipsPerQtUnit, 4000.0);
    QCOMPARE(tabs[1].type, QTextOption::CenterTab);
    QCOMPARE(tabs[2].position * qm::kTwipsPerQtUnit, 7500.0);
    QCOMPARE(tabs[2].type, QTextOption::RightTab);
    const QTextBlockFormat indented = BlockWith(*document, "indented").blockFormat();
    QCOMPARE(indented.leftMargin(), 720.0);
    QCOMPARE(indented.textIndent(), -360.0);
    QCOMPARE(indented.rightMargin(), 100.0);
    QCOMPARE(indented.topMargin() * qm::kTwipsPerQtUnit, 240.0);
    QCOMPARE(indented.bottomMargin() * qm::kTwipsPerQtUnit, 60.0);
    // Stops count from the page margin: the hanging indent's own stop at 720
    // and the stop at 2000 lie 360 and 1640 twips after the first line's start.
    const QList<QTextOption::Tab> indentedTabs = indented.tabPositions();
    QCOMPARE(indentedTabs.size(), 2);
    QCOMPARE(indentedTabs[0].position * qm::kTwipsPerQtUnit, 360.0);
    QCOMPARE(indentedTabs[1].position * qm::kTwipsPerQtUnit, 1640.0);
    const QTextBlockFormat plain = BlockWith(*document, "plain").blockFormat();
    // \pard resets alignment, tab stops and indent.
    QCOMPARE(plain.alignment(), Qt::AlignLeft);
    QVERIFY(plain.tabPositions().isEmpty());
    QCOMPARE(plain.leftMargin(), 0.0);
}

void RtfViewerTest::pageSetupAndPageBreaks() {
    // A4 landscape with its own margins; \page starts a new page.
    auto document = qm::ReadRtf(Rtf(
        "\\paperw16838\\paperh11906\\margl1000\\margr1100\\margt1200\\margb1300 first\\par\\page second\\par"));
    // The paper and margins in twips are recovered from the document that was read.
    const qm::RtfPageSetup setup = qm::PageSetupOf(*document);
    QCOMPARE(setup.paperWidth, 16838);
    QCOMPARE(setup.paperHeight, 11906);
    QCOMPARE(setup.marginLeft, 1000);
    QCOMPARE(setup.marginRight, 1100);
    QCOMPARE(setup.marginTop, 1200);
    QCOMPARE(setup.marginBottom, 1300);
    QCOMPARE(qm::RtfPageCount(*document), 2);
    QCOMPARE(PageOf(*document, BlockWith(*document, "first")), 0);
    QCOMPARE(PageOf(*document, BlockWith(*document, "second")), 1);
    // Text before \page in the same paragraph stays, text after moves on.
    document = qm::ReadRtf(Rtf("a\\page b\\page\\page c"));
    QCOMPARE(qm::RtfPageCount(*document), 4);
    QCOMPARE(PageOf(*document, BlockWith(*document, "c")), 3);
    // Without paper words: US Letter with RTF's default margins.
    const qm::RtfPageSetup defaults = qm::PageSetupOf(*qm::ReadRtf(Rtf("x")));
    // 12240 by 15840 twips is 8.5 by 11 inches at 1440 twips per inch. The margins of 1800 and
    // 1440 twips are 1.25 inches at the sides and 1 inch at the top.
    QCOMPARE(defaults.paperWidth, 12240);
    QCOMPARE(defaults.paperHeight, 15840);
    QCOMPARE(defaults.marginLeft, 1800);
    QCOMPARE(defaults.marginTop, 1440);
    // Absurd measurements are kept to paper that can be laid out.
    const qm::RtfPageSetup absurd = qm::PageSetupOf(*qm::ReadRtf(Rtf("\\paperw5\\paperh999999999999\\margl99999 x")));
    // The width is raised to at least an inch, the height is held to at most 200 inches, and at
    // least 360 twips of text width stay between the margins.
    QVERIFY(absurd.paperWidth >= 1440 && absurd.paperHeight <= 1440 * 200);
    QVERIFY(absurd.paperWidth - absurd.marginLeft - absurd.marginRight >= 360);
}

void RtfViewerTest::pdfExportHasEveryPageAtPaperSize() {
    const QString pdf = work_.filePath("a4.pdf");
    QString error;
    QVERIFY(qm::ExportRtfToPdf(Rtf("\\paperw11906\\paperh16838 one\\page two\\page three"), pdf, &error));
    const std::string bytes = ReadFile(pdf);
    QVERIFY(bytes.rfind("%PDF", 0) == 0);
    const QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // One page object per page is counted; the lookahead leaves out the "/Type /Pages" node.
    QCOMPARE(text.count(QRegularExpression("/Type /Page\\b(?!s)")), 3);
    // A4, 595.3 by 841.9 points, to the whole point as Qt keeps page sizes.
    QVERIFY2(text.contains("/MediaBox [0 0 595.0") && text.contains(" 842.0"), "A4 paper");
}

void RtfViewerTest::pdfExportFailureLeavesNoFile() {
    const QString pdf = work_.filePath("no-such-folder/out.pdf");
    QString error;
    // Exporting into a folder that does not exist must fail, give a reason and leave no file
    // behind.
    QVERIFY(!qm::ExportRtfToPdf(Rtf("text"), pdf, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

void RtfViewerTest::firstPageIsPainted() {
    auto document = qm::ReadRtf(ReadFile(DocumentPath("hartley", "form1")));
    // Page 0 is painted at 48 dpi.
    const QImage page = qm::RenderRtfPage(*document, 0, 48);
    QCOMPARE(page.size(), QSize(408, 528));  // 8.5 by 11 inches at 48 dpi
    // Ink inside the margins only: the text, and nothing in the top inch.
    int inkTop = -1, inkLeft = page.width();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // A gray level below 128 counts as ink.
            if (qGray(page.pixel(x, y)) < 128) {
                if (inkTop < 0) inkTop = y;
                inkLeft = std::min(inkLeft, x);
            }
        }
    }
    // At 48 dpi, one inch is 48 pixels. Both edges of the ink must lie within a few pixels of a
    // one-inch margin.
    QVERIFY2(inkTop >= 47 && inkTop <= 52, qPrintable(QString::number(inkTop)));
    QVERIFY2(inkLeft >= 47 && inkLeft <= 50, qPrintable(QString::number(inkLeft)));
}

void RtfViewerTest::clipboardCarriesRtfAndText() {
    const std::string rtf = Rtf("Ren\\'e9e\\tab 1,234.50\\par next");
    // The clipboard data carries the exact RTF bytes under kRtfMimeType and a plain-text form
    // beside them.
    const std::unique_ptr<QMimeData> data = qm::RtfClipboardData(rtf);
    QCOMPARE(data->data(qm::kRtfMimeType), QByteArray::fromStdString(rtf));
    // In the plain text, \'e9 becomes é, \tab a tab and \par a newline.
    QCOMPARE(data->text(), QString("Renée\t1,234.50\nnext"));
}

void RtfViewerTest::damagedInputNeverBreaksTheViewer_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // Each row gives raw bytes and a prefix the text must start with; an empty prefix accepts any
    // text.
    QTest::newRow("no closing brace") << QByteArray("{\\rtf1 text\\par more") << "text\nmore";
    // The first surplus closing brace ends the document after a, so " b" is never read.
    QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 a}}}}} b}") << "a";
    QTest::newRow("ends inside a control word") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("ends inside a hex escape") << QByteArray("{\\rtf1 a\\'e") << "a";
    // Every number here is beyond the range of int. The row only requires that reading, paging,
    // painting and export all still work.
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1\\fs99999999999999999999\\li-99999999999999\\tx99999999999999999\\uc9999999 "
                      "\\u99999999999 x\\sl-999999999999 y\\par}")
        << "";
    // A \bin count past the end of the input simply stops at the end.
    QTest::newRow("binary longer than the file") << QByteArray("{\\rtf1 a\\bin999999999 bcd") << "a";
    // 200,000 groups are left open after "start"; only the text before them is required.
    QByteArray deep(200000, '{');
    deep.prepend("{\\rtf1 start");
    deep.append("deep");
    QTest::newRow("deep nesting") << deep << "start";
    QByteArray manyTabs("{\\rtf1\\pard");
    // Stops at 0, 7, 14 and so on up to 69993 twips, all on one paragraph.
    for (int i = 0; i < 10000; ++i) manyTabs += "\\tx" + QByteArray::number(i * 7);
    manyTabs += " tabs\\par}";
    QTest::newRow("ten thousand tab stops") << manyTabs << "tabs";
    QTest::newRow("not rtf at all") << QByteArray("plain text, no braces") << "";
    QByteArray noise(100000, '\0');
    // A fixed seed gives the same noise on every run.
    QRandomGenerator random(20040101);
    for (char& c : noise) c = static_cast<char>(random.bounded(256));
    QTest::newRow("binary noise") << noise << "";
    // The row above already holds its own copy of the noise; the header goes onto this row's bytes
    // only.
    noise.prepend("{\\rtf1 ");
    QTest::newRow("binary noise after a header") << noise << "";
}

void RtfViewerTest::damagedInputNeverBreaksTheViewer() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    // Each row must give the expected prefix, at least one page, a painted page 0 and a PDF
    // export; nullptr asks for no error text.
    auto document = qm::ReadRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    QVERIFY(document->toPlainText().startsWith(expected));
    QVERIFY(qm::RtfPageCount(*document) >= 1);
    QVERIFY(!qm::RenderRtfPage(*document, 0, 24).isNull());
    QVERIFY(qm::ExportDocumentToPdf(*document, work_.filePath("damaged.pdf"), nullptr));
}

void RtfViewerTest::everyTruncationOfADocumentIsRead() {
    const std::string rtf = ReadFile(DocumentPath("okafor", "affidavit"));
    QVERIFY(!rtf.empty());
    // Every 97th prefix length, from empty up to the whole file, must still read to at least one
    // page.
    for (std::size_t length = 0; length <= rtf.size(); length += 97) {
        const auto document = qm::ReadRtf(std::string_view(rtf).substr(0, length));
        QVERIFY(qm::RtfPageCount(*document) >= 1);
    }
    // Half the document gives its first half.
    const QString half = qm::ReadRtf(std::string_view(rtf).substr(0, rtf.size() / 2))->toPlainText();
    QVERIFY(half.contains("AFFIDAVIT OF FINANCIAL STATUS"));
}

void RtfViewerTest::tooComplexDocumentsAreRefused_data() {
    namespace crafted = qm::crafted;
    QTest::addColumn<std::string>("rtf");
    QTest::addColumn<int>("refusal");
    const int none = int(qm::RtfRefusal::None);
    const int word = int(qm::RtfRefusal::WordTooLong);
    const int runs = int(qm::RtfRefusal::WordTooComplex);
    const int fonts = int(qm::RtfRefusal::TooManyFonts);
    QTest::newRow("format runs in one word, 45 KB") << crafted::FormatRuns(45000) << runs;
    QTest::newRow("format runs in one word, 900 KB") << crafted::FormatRuns(900000) << runs;
    // FormatRunWord(n) gives n letters, each after a change of format, so there are n - 1 changes
    // between letters. changes + 1 letters sit at the bound and changes + 2 letters are one over.
    const std::size_t changes = qm::kMaxRtfFormatChangesInWord;
    QTest::newRow("format changes at the bound") << "{\\rtf1 " + crafted::FormatRunWord(changes + 1) + "}" << none;
    QTest::newRow("format changes one over") << "{\\rtf1 " + crafted::FormatRunWord(changes + 2) + "}" << runs;
    QTest::newRow("format changes in many words")
        << "{\\rtf1 " + crafted::Repeated(crafted::FormatRunWord(changes + 1) + " ", 100000) + "}" << none;
    QTest::newRow("100,000 letters on a page of zero width") << crafted::UnbrokenLine(100000, true) << word;
    QTest::newRow("100,000 letters on a Letter page") << crafted::UnbrokenLine(100000, false) << word;
    QTest::newRow("a word at the bound") << crafted::UnbrokenLine(qm::kMaxRtfWordLength, true) << none;
    QTest::newRow("a word one letter over") << crafted::UnbrokenLine(qm::kMaxRtfWordLength + 1, true) << word;
    // Hidden text is not laid out, so 100,000 hidden letters do not count as a word.
    QTest::newRow("hidden text is no word")
        << "{\\rtf1 a {\\v " + std::string(100000, 'x') + "} b}" << none;
    // 12-point lines are 288 twips high.
    const std::size_t linesAtTheBound = qm::kMaxRtfParagraphHeightTwips / 288;
    const int paragraph = int(qm::RtfRefusal::ParagraphTooLong);
    QTest::newRow("30,000 forced line breaks") << crafted::ForcedLineBreaks(30000) << paragraph;
    QTest::newRow("forced line breaks at the bound") << crafted::ForcedLineBreaks(linesAtTheBound) << none;
    QTest::newRow("forced line breaks one over") << crafted::ForcedLineBreaks(linesAtTheBound + 1) << paragraph;
    QTest::newRow("a page of forced line breaks in 1638 points")
        << "{\\rtf1\\fs3276 " + crafted::Repeated("ab\\line ", 9 * 100) + "}" << paragraph;
    // A Letter page is 15840 twips high, so this many one-letter pages fit within the height bound
    // and one more does not.
    const std::size_t pagesAtTheBound = qm::kMaxRtfHeightTwips / 15840;
    QTest::newRow("pages at the bound") << crafted::PageBreaks(pagesAtTheBound) << none;
    QTest::newRow("pages one over") << crafted::PageBreaks(pagesAtTheBound + 1) << int(qm::RtfRefusal::TooLong);
    // substr(6) drops "{\rtf1" from PageBreaks' output, so the \paperh word sits in the same
    // header. 200 pages of 288000 twips each exceed the height bound.
    QTest::newRow("pages of 200 inches")
        << "{\\rtf1\\paperh288000 " + crafted::PageBreaks(200).substr(6) << int(qm::RtfRefusal::TooLong);
    QTest::newRow("4,000 fonts") << crafted::ManyFonts(4000) << fonts;
    QTest::newRow("fonts at the bound") << crafted::ManyFonts(qm::kMaxRtfFonts) << none;
    QTest::newRow("fonts one over") << crafted::ManyFonts(qm::kMaxRtfFonts + 1) << fonts;
    // Only fonts used in the text count toward the limit, not the entries in the table.
    QTest::newRow("4,000 fonts in the table, one used")
<< crafted::ManyFonts(4000, 0, 1) << none;
    // Sizes \fs2, \fs4 and up, one per step, count against the same limit as fonts.
    QTest::newRow("1,600 font sizes") << crafted::ManySizes(1600) << fonts;
    QTest::newRow("sizes at the bound") << crafted::ManySizes(qm::kMaxRtfFonts) << none;
    QTest::newRow("sizes one over") << crafted::ManySizes(qm::kMaxRtfFonts + 1) << fonts;
}

// A document whose layout would take minutes is refused before it is laid
// out: an empty page, and a reason for the user.
void RtfViewerTest::tooComplexDocumentsAreRefused() {
    QFETCH(std::string, rtf);
    QFETCH(int, refusal);
    // ReadRtfDocument always gives a document as well as a refusal; ReadRtf gives an empty
    // document whenever the input is refused.
    const qm::RtfReading reading = qm::ReadRtfDocument(rtf);
    QCOMPARE(int(reading.refusal), refusal);
    QVERIFY(reading.document);
    QCOMPARE(qm::ReadRtf(rtf)->isEmpty(), refusal != int(qm::RtfRefusal::None));
    QString error;
    // The PDF is named after the data tag, so each row writes its own file.
    const QString pdf = work_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const bool exported = qm::ExportRtfToPdf(rtf, pdf, &error);
    // An accepted document keeps its text and exports.
    if (refusal == int(qm::RtfRefusal::None)) {
        QVERIFY(!reading.document->isEmpty());
        QVERIFY(exported);
        return;
    }
    QVERIFY(reading.document->isEmpty());
    // A refused document still lays out as one empty page, and nothing is exported.
    QCOMPARE(qm::RtfPageCount(*reading.document), 1);
    QVERIFY(!exported);
    QVERIFY(!QFile::exists(pdf));
    const std::string reason = qm::RtfRefusalReason(reading.refusal);
    // The export error is the refusal reason behind a fixed lead-in, and the reasons below state
    // each bound in the user's terms.
    QCOMPARE(error, QString::fromStdString("the document is too complex to show: " + reason));
    const std::map<int, std::string> reasons{
        {int(qm::RtfRefusal::WordTooLong), "it has a word of more than 1000 letters without a space"},
        {int(qm::RtfRefusal::WordTooComplex), "it has a word whose font or style changes more than 50 times"},
        {int(qm::RtfRefusal::ParagraphTooLong),
         "it has a paragraph of more than 250 pages of Letter paper of forced line breaks"},
        {int(qm::RtfRefusal::TooLong), "it is longer than 1800 pages of Letter paper"},
        {int(qm::RtfRefusal::TooManyFonts), "it uses more than 100 different fonts and font sizes"}};
    QCOMPARE(reason, reasons.at(refusal));
}

// Long documents of ordinary words and fonts are shown in full.
void RtfViewerTest::largeOrdinaryDocumentOpens() {
    const std::string rtf = qm::crafted::SpacedFormatRuns(360000);
    const qm::RtfReading reading = qm::ReadRtfDocument(rtf);
    QCOMPARE(int(reading.refusal), int(qm::RtfRefusal::None));
    const QString text = reading.document->toPlainText();
    // Each unit "\b a\b0 b " is 10 bytes and gives "ab ", 3 characters. Repeated fits exactly
    // 360000 / 10 = 36000 units, so the text is 108000 characters long.
    const qsizetype pairs = 360000 / qsizetype(std::strlen("\\b a\\b0 b "));
    QCOMPARE(text.size(), pairs * 3);  // "ab " each
    QVERIFY(text.startsWith("ab ab ab"));
    QVERIFY(qm::RtfPageCount(*reading.document) > 20);
    // The first fragment holding an a is bold, so the format runs survived as well as the text.
    QVERIFY(FragmentWith(*reading.document, "a").charFormat().fontWeight() == QFont::Bold);
}

// QTEST_MAIN supplies a main that makes the application and runs every private slot. The moc
// include compiles the Q_OBJECT code for a class defined in this .cpp file.
QTEST_MAIN(RtfViewerTest)
#include "rtf_viewer_test.moc"
