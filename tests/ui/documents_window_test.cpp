// The documents window, the quick menu beside "FORMS-PRINT", the main
// screen's Analysis, Guidelines and Calculator commands, the word processor
// choice and the launcher, the internet settings.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/documents/documents_menu.h"
#include "app/outside_programs/word_processor_choice.h"
#include "documents/missing_information.h"
#include "app/file_panel/client_file_open.h"
#include "support/fake_program_starter.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/outside_programs/word_processor_selection_window.h"
#include "ui/outside_programs/internet_settings_window.h"
#include "ui/main_screen/pop_up_list.h"
#include "ui/preview/preview_viewer.h"
#include "ui/session/twips.h"

using qm::testing::FakeProgramStarter;
using qm::ui::DocumentsDesk;
using qm::ui::testing::UiFixture;

namespace {

// Records what the pipeline asked of the preview and the launcher.
class RecordingViewer : public qm::DocumentViewer {
public:
    // Each override appends to `calls` in order, so a test can check the last step. Each returns
    // true so the pipeline carries on.
    bool ClearPreview() override {
        calls.push_back("clear");
        return true;
    }
    bool LoadPreview(const std::string& path) override {
        calls.push_back("load " + path);
        // Only the most recent path is kept.
        loaded = path;
        return true;
    }
    bool ShowPreview(const std::string& caption) override {
        calls.push_back("show " + caption);
        captions.push_back(caption);
        return true;
    }
    bool StartLauncher(const std::string& path) override {
        calls.push_back("launch " + path);
        return true;
    }
    std::vector<std::string> calls;
    std::vector<std::string> captions;
    std::string loaded;
};

// A fixture with an example case opened, a recording viewer and a fake
// program starter on the desk.
struct DocumentsScene {
    // Opens the example case and stops the test unless the status is Opened. The viewer and
    // starter are attached before any command is used. `shown` is cleared so dialogs from opening
    // the file do not count.
    explicit DocumentsScene(const char* example = "examples/hartley-two-children.qmk") {
        const auto outcome = qm::OpenClientFileAt(fixture.session(), fixture.dialogs, UiFixture::SourcePath(example));
        QCOMPARE_EQ(int(outcome.status), int(qm::OpenStatus::Opened));
        desk().SetViewer(&viewer);
        desk().SetProgramStarter(&starter);
        fixture.dialogs.shown.clear();
    }
    DocumentsDesk& desk() { return qm::ui::DocumentsDeskOf(fixture.mainScreen()); }
    QPushButton* command(const char* name) { return fixture.mainScreen().findChild<QPushButton*>(name); }
    // Clicks FORMS-PRINT and returns whatever window the desk then holds, which is null if the
    // click opened none.
    qm::ui::ViewingAndPrintingWindow* OpenDocumentsWindow() {
        command("formsPrintButton")->click();
        return desk().documentsWindow();
    }
    // A reference into the case record, so a test can blank the petitioner and read back what a
    // command wrote there.
    std::string& petitioner() { return fixture.session().caseRecord.forms.petitionerParty; }

    UiFixture fixture;
    RecordingViewer viewer;
    FakeProgramStarter starter;
};

// Scrolls the item into view first so that visualItemRect lies inside the viewport, then sends a
// real mouse click at its centre. If the row does not exist, QVERIFY ends the helper early.
void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Sends an Enter event straight to the widget without moving the cursor, which is enough to
// trigger its hover handling.
void Hover(QWidget* widget) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class DocumentsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void formsPrintShowsTheWindowBesideTheCommand() {
        DocumentsScene scene;
        scene.fixture.mainScreen().show();
        auto* window = scene.OpenDocumentsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("QUILLMARK 2004 - VIEWING AND PRINTING"));
        // Equal minimum and maximum sizes mean the window cannot be resized, and it has no
        // minimize or maximize buttons.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        auto* list = window->documentsList();
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        // The row indices used by the other tests follow this order: 0 is form 1 and 5 is
        // Analysis.
        QCOMPARE(entries, (QStringList{"Worksheet Form #1", "Worksheet Form #2", "Cover Page", "Financial Affidavit",
                                      "Client Questionnaire", "Analysis"}));
        // 6000 twips left of the command and 600 above it, unless that is off the screen.
        QWidget* command = scene.command("formsPrintButton");
        const QPoint commandAt = command->mapToGlobal(QPoint(0, 0));
        const QRect room = window->screen()->availableGeometry();
        // Clamped to the screen's available area. For example, if the command is at global x 300
        // and 6000 twips come to 400 pixels, 300 - 400 = -100, so the window sits at room.left().
        QCOMPARE(window->x(), std::max(room.left(), commandAt.x() - qm::ui::TwipsToPixels(6000, command)));
        QCOMPARE(window->y(), std::max(room.top(), commandAt.y() - qm::ui::TwipsToPixels(600, command)));
        // No dialog may be left waiting for an answer after the window opens.
        QVERIFY(scene.fixture.dialogs.unanswered.empty());
    }

    void everyEntryDeliversItsDocument_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        // The questionnaire caption alone has no "~" prefix or ".tmp" suffix.
        QTest::newRow("form 1") << 0 << "PREVIEW - ~form1.tmp";
        QTest::newRow("form 2") << 1 << "PREVIEW - ~form2.tmp";
        QTest::newRow("cover page") << 2 << "PREVIEW - ~Cover_Page.tmp";
        QTest::newRow("affidavit") << 3 << "PREVIEW - ~Financial_Affidavit.tmp";
        QTest::newRow("questionnaire") << 4 << "PREVIEW - QUESTIONAIRE";
        QTest::newRow("analysis") << 5 << "PREVIEW - ~analysis.tmp";
    }
    void everyEntryDeliversItsDocument() {
        QFETCH(int, row);
        QFETCH(QString, caption);
        DocumentsScene scene;
        // The petitioner is blanked so the later check can show that the window's list leaves it
        // blank.
        scene.petitioner() = "";
        auto* window = scene.OpenDocumentsWindow();
        ClickRow(window->documentsList(), row);
        QCOMPARE(scene.viewer.captions, std::vector<std::string>{caption.toStdString()});
        QVERIFY(QFileInfo::exists(Text(scene.viewer.loaded)));
        // The loaded file must sit directly in the fixture's data folder, not in a subfolder.
        QCOMPARE(QFileInfo(Text(scene.viewer.loaded)).absolutePath(),
                 QFileInfo(Text(scene.fixture.dataPath())).absoluteFilePath());
        // Only the quick menu gives an empty petitioner the custodial parent.
        QCOMPARE(Text(scene.petitioner()), QString());
        // The questionnaire also goes to the launcher, with the same file as the preview, and that
        // launch must be the last call.
        if (row == 4) QCOMPARE(scene.viewer.calls.back(), "launch " + scene.viewer.loaded);
        QVERIFY(scene.fixture.dialogs.shown.empty());
    }

    void enterOnTheListChoosesToo() {
        DocumentsScene scene;
        auto* list = scene.OpenDocumentsWindow()->documentsList();
        // Return on the current row must choose the entry just as a click does.
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(scene.viewer.captions, std::vector<std::string>{"PREVIEW - ~Cover_Page.tmp"});
    }

    void hiddenAnalysisCommand() {
        DocumentsScene scene;
        auto* window = scene.OpenDocumentsWindow();
        auto* analysis = window->findChild<QPushButton*>(QStringLiteral("analysisCommand"));
        QVERIFY(analysis);
        // The Analysis button lies outside the window's rectangle, so it is not seen. It can still
        // be reached by Tab and has an accessible name for a screen reader.
        QVERIFY(!window->rect().intersects(analysis->geometry()));
        QCOMPARE(analysis->accessibleName(), QStringLiteral("ANALYSIS"));
        QVERIFY(analysis->focusPolicy() & Qt::TabFocus);
        analysis->click();
        QCOMPARE(scene.viewer.captions, std::vector<std::string>{"PREVIEW - ~analysis.tmp"});
    }

    void closingTheWindowShowsTheMainScreen() {
        DocumentsScene scene;
        auto* window = scene.OpenDocumentsWindow();
        ClickRow(window->documentsList(), 0);

        // Three ways to close are tried in turn: Escape, the close button, and the title bar's
        // close.
        QTest::keyClick(window, Qt::Key_Escape);  // puts it away
        QVERIFY(!window->isVisible());
        QVERIFY(scene.fixture.mainScreen().isVisible());

        scene.OpenDocumentsWindow();
        window->findChild<QPushButton*>(QStringLiteral("closeWindowButton"))->click();
        QVERIFY(!window->isVisible());

        // The main screen is hidden first, so the last close has to show it again.
        scene.fixture.mainScreen().hide();
        scene.OpenDocumentsWindow();
        ClickRow(window->documentsList(), 1);
        QVERIFY(window->close());  // the title bar's close
        QVERIFY(!window->isVisible());
        QVERIFY(scene.fixture.mainScreen().isVisible());
        // Reopening must reuse the same window object rather than build a new one.
        QCOMPARE(scene.desk().documentsWindow(), window);  // created once, kept
    }

    void missingInformationAndPrintingHelp() {
        DocumentsScene scene;
        auto* window = scene.OpenDocumentsWindow();
        window->findChild<QPushButton*>(QStringLiteral("missingInformationButton"))->click();
        window->findChild<QPushButton*>(QStringLiteral("printingHelpButton"))->click();
        const auto& shown = scene.fixture.dialogs.shown;
        // Two dialogs are expected, in click order: the missing information report, then the
        // printing help.
        QCOMPARE(shown.size(), std::size_t(2));
        // The report is built again from the same case record and results, so the shown text must
        // match it exactly.
        const auto report =
            qm::BuildMissingInformationReport(scene.fixture.session().caseRecord, scene.fixture.session().results);
        QCOMPARE(Text(shown[0].text), Text(report.text));
        QVERIFY(shown[0].text.starts_with("MISSING INFORMATION REPORT"));
        QCOMPARE(Text(shown[0].title), QString());
        QVERIFY(shown[1].text.starts_with("NEW FOR 2002 !\n\nWhen you click on a form to view,"));
        QVERIFY(shown[1].text.find("\n\nPRINTING TROUBLE?\nIf you are having viewing") != std::string::npos);
        QVERIFY(shown[1].text.find("try the the FREE word processor called Atlantis Nova") != std::string::npos);
        QVERIFY(shown[1].text.find("We will be happy to assist you with any viewing and printing problems.") !=
                std::string::npos);
    }

    void weeklyAmountIsTheCaseOption() {
        DocumentsScene scene;
        auto& record = scene.fixture.session().caseRecord;
        auto* window = scene.OpenDocumentsWindow();
        auto* check = window->findChild<QCheckBox*>(QStringLiteral("weeklyAmountCheck"));
        QCOMPARE(check->text(), QStringLiteral("Form 1 - Show weekly child support amount"));
        // RightToLeft puts the box at the right of its text.
        QCOMPARE(check->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!record.showWeeklyAmountOnForm1);
        check->click();
        // Each click writes straight into the case record, with no OK step.
        QVERIFY(record.showWeeklyAmountOnForm1);
        check->click();
        QVERIFY(!record.showWeeklyAmountOnForm1);
        // A case opened while the window was hidden shows its own option.
        window->hide();
        record.showWeeklyAmountOnForm1 = true;
        // Reopening has to read the option from the record again, so a value changed while the
        // window was hidden shows up.
        scene.OpenDocumentsWindow();
        QVERIFY(check->isChecked());
    }

    void quickMenuDropsDownBesideFormsPrint() {
        DocumentsScene scene;
        auto& menu = scene.desk().quickMenu();
        QVERIFY(!menu.isVisible());
        scene.fixture.mainScreen().show();
        Hover(scene.command("formsPrintButton"));
        QVERIFY(menu.isVisible());
        QStringList texts;
        for (int i = 0; i < menu.count(); ++i) texts << menu.item(i)->text();
        // Entries are indented by two spaces. Rows 6 and 8 are empty text that serves as
        // separators.
        QCOMPARE(texts, (QStringList{"  Worksheet Form #1", "  Worksheet Form #2", "  Cover Page",
                                    "  Financial Affidavit", "  Client Questionnaire", "  Analysis", "",
                                    "  PRINTING HELP & SETUP", "", "  Missing information?"}));
        // QRect::right() is left + width - 1, hence the +1. A menu at x 100 with width 200 has
        // right() 299, so the command must start at x 300 in main-screen coordinates.
        QCOMPARE(menu.geometry().right() + 1, scene.command("formsPrintButton")->mapTo(&scene.fixture.mainScreen(), QPoint(0, 0)).x());
        // Hovering Help hides the menu. Hovering Reverse after FORMS-PRINT leaves it showing.
        Hover(scene.command("helpButton"));
        QVERIFY(!menu.isVisible());
        Hover(scene.command("formsPrintButton"));
        Hover(scene.command("reverseButton"));
        QVERIFY(menu.isVisible());
        // The keyboard's way: Down on the command.
        menu.hide();
        // Down on the command opens the menu without a mouse, and Escape on the menu closes it.
        QTest::keyClick(scene.command("formsPrintButton"), Qt::Key_Down);
        QVERIFY(menu.isVisible());
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
    }

    void quickMenuEntries_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("documentsWindow");
        QTest::addColumn<QString>("petitioner");
        // Columns: the row, the preview caption expected (empty means no viewer call at all), the
        // start of any message, whether the documents window ends up visible, and the petitioner
        // afterwards. Real entries fill the blank petitioner with "C"; blank rows leave it empty.
        QTest::newRow("form 1") << 0 << "PREVIEW - ~form1.tmp" << "" << false << "C";
        QTest::newRow("form 2") << 1 << "PREVIEW - ~form2.tmp" << "" << false << "C";
        QTest::newRow("cover") << 2 << "PREVIEW - ~Cover_Page.tmp" << "" << false << "C";
        QTest::newRow("affidavit") << 3 << "PREVIEW - ~Financial_Affidavit.tmp" << "" << false << "C";
        QTest::newRow("questionnaire") << 4 << "PREVIEW - QUESTIONAIRE" << "" << false << "C";
        QTest::newRow("analysis") << 5 << "PREVIEW - ~analysis.tmp" << "" << false << "C";
        QTest::newRow("blank 6") << 6 << "" << "" << false << "";
        QTest::newRow("printing help") << 7 << "" << "" << true << "C";
        QTest::newRow("blank 8") << 8 << "" << "" << false << "";
        QTest::newRow("missing") << 9 << "" << "MISSING INFORMATION REPORT" << false << "C";
    }
    void quickMenuEntries() {
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(bool, documentsWindow);
        QFETCH(QString, petitioner);
        DocumentsScene scene;
        scene.petitioner() = "";
        scene.fixture.mainScreen().show();
        auto* sections = scene.fixture.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"));
        // Starting away from row 0 shows whether an entry moves the section selection back to the
        // top.
        sections->setCurrentRow(11);  // the empty line below COMMON INFORMATION
        Hover(scene.command("formsPrintButton"));
        auto& menu = scene.desk().quickMenu();
        ClickRow(&menu, row);
        // Every row, blank ones included, hides the menu when clicked.
        QVERIFY(!menu.isVisible());
        const bool blank = menu.item(row)->text().isEmpty();
        // Only entries with text move the section list to row 0; a blank row leaves it at 11.
        QCOMPARE(sections->currentRow(), blank ? 11 : 0);
        QCOMPARE(Text(scene.petitioner()), petitioner);
        if (caption.isEmpty()) {
            QVERIFY(scene.viewer.calls.empty());
        } else {
            QCOMPARE(scene.viewer.captions, std::vector<std::string>{caption.toStdString()});
        }
        const auto& shown = scene.fixture.dialogs.shown;
        if (message.isEmpty()) {
            QVERIFY(shown.empty());
        } else {
            QCOMPARE(shown.size(), std::size_t(1));
            QVERIFY(Text(shown[0].text).startsWith(message));
        }
        auto* window = scene.desk().documentsWindow();
        // Of all the rows, only printing help leaves the documents window open.
        QCOMPARE(window != nullptr && window->isVisible(), documentsWindow);
    }

    void analysisCommandOfTheMainScreen() {
        DocumentsScene scene;
        scene.petitioner() = "";
        scene.command("analysisButton")->click();
        // The main screen's Analysis command also fills the blank petitioner with "C" before
        // previewing.
        QCOMPARE(Text(scene.petitioner()), QStringLiteral("C"));
        QCOMPARE(scene.viewer.captions, std::vector<std::string>{"PREVIEW - ~analysis.tmp"});
    }

    // While the income period question is open, commands do nothing and focus stays on that
    // question.
    void periodQuestionOpenOnlyReturnsTheFocus() {
        DocumentsScene scene;
        auto& main = scene.fixture.mainScreen();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // A changed wage opens the income period question.
        main.ShowSection(2);
        QLineEdit* wage = nullptr;
        for (QLineEdit* field : main.findChildren<QLineEdit*>()) {
            // The wage field is found by its accessible name, because its object name is not used
            // here.
            if (field->accessibleName() == QStringLiteral("Wage Income noncustodial")) wage = field;
        }
        QVERIFY(wage);
        QTest::mouseClick(wage, Qt::LeftButton);
        QTest::keyClicks(wage, QStringLiteral("2500"));
        // Leaving the field by Tab after a change is what opens the period list.
        QTest::keyClick(wage, Qt::Key_Tab);
        auto* periodList = main.findChild<QListWidget*>(QStringLiteral("periodList"));
        QVERIFY(periodList->isVisible());
        QTest::mouseClick(scene.command("analysisButton"), Qt::LeftButton);
        Hover(scene.command("formsPrintButton"));
        // If the quick menu did appear, picking its first entry must still produce nothing.
        if (scene.desk().quickMenu().isVisible()) ClickRow(&scene.desk().quickMenu(), 0);
        QTest::mouseClick(scene.command("formsPrintButton"), Qt::LeftButton);
        // None of the three commands reached the viewer or opened the documents window.
        QVERIFY(scene.viewer.calls.empty());
        QVERIFY(!scene.desk().documentsWindow());
        QCOMPARE(QApplication::focusWidget(), periodList);
    }

    void wordProcessorSelectionAndTheLauncher() {
        DocumentsScene scene;
        // `installed` maps a program name to the path the fake starter reports for it.
        scene.starter.installed = {{"lowriter", "/usr/bin/lowriter"}, {"abiword", "/usr/bin/abiword"}};
        auto* window = scene.OpenDocumentsWindow();
        window->findChild<QPushButton*>(QStringLiteral("selectWordProcessorButton"))->click();
        auto* selection = window->findChild<qm::ui::WordProcessorSelectionWindow*>();
        QVERIFY(selection && selection->isVisible());
        QCOMPARE(selection->windowTitle(), QStringLiteral("Select a different word processor"));
        auto* list = selection->choicesList();
        QCOMPARE(list->count(), 4);
        // With nothing saved yet, the list starts on row 0.
        QCOMPARE(list->currentRow(), 0);  // nothing chosen yet: the desktop default
        QVERIFY(list->item(2)->text().startsWith(QStringLiteral("AbiWord")));
        list->setCurrentRow(2);
        selection->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        QVERIFY(!selection->isVisible());
        const std::string data = scene.fixture.dataPath();
        // The choice is stored under the config folder, and the full path is kept, not the program
        // name.
        QCOMPARE(qm::ReadWordProcessorChoice(scene.fixture.configFolder()).program, std::string("/usr/bin/abiword"));
        // Nothing may be written to the shared data folder.
        QVERIFY(!QFile::exists(QString::fromStdString(data + "/qmkwp.txt")));  // the user's, not the shared folder's

        // The desktop's viewer hands a document to the chosen program intact.
        const std::string document = data + "/~form1 at 3-07-45PM \"quoted\" $(x).tmp";
        QVERIFY(scene.desk().previewViewer().StartLauncher(document));
        QCOMPARE(scene.starter.started.size(), std::size_t(1));
        QCOMPARE(scene.starter.started[0].program, std::string("/usr/bin/abiword"));
        QCOMPARE(scene.starter.started[0].arguments, std::vector<std::string>{document});
    }

    void wordProcessorNamedByTheUser() {
        DocumentsScene scene;
        auto* window = scene.OpenDocumentsWindow();
        window->findChild<QPushButton*>(QStringLiteral("selectWordProcessorButton"))->click();
        auto* selection = window->findChild<qm::ui::WordProcessorSelectionWindow*>();
        QTest::keyClicks(selection->otherProgramEdit(), QStringLiteral("no-such-writer"));
        // Typing a program name moves the selection to the last row, the one for a user-named
        // program.
        QCOMPARE(selection->choicesList()->currentRow(), selection->choicesList()->count() - 1);
        selection->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        // An unknown program keeps the window open and shows one message. Once the starter knows
        // the name, OK closes the window and saves the resolved path.
        QVERIFY(selection->isVisible());
        QCOMPARE(scene.fixture.dialogs.messages(),
                 std::vector<std::string>{"The program 'no-such-writer' could not be found."});
        scene.starter.installed = {{"no-such-writer", "/opt/w/no-such-writer"}};
        selection->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        QVERIFY(!selection->isVisible());
        QCOMPARE(qm::ReadWordProcessorChoice(scene.fixture.configFolder()).program, std::string("/opt/w/no-such-writer"));
    }

    void guidelinesGoToTheLauncher() {
        DocumentsScene scene;
        scene.command("guidelinesButton")->click();
        // Guidelines are opened through the starter's file opening, not started as a program.
        QCOMPARE(scene.starter.openedFiles.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(scene.starter.openedFiles[0]).endsWith(QStringLiteral("/guidelines.rtf")));
        scene.starter.openSucceeds = false;
        scene.command("guidelinesButton")->click();
        // When opening fails, kLauncherFailureMessage is the one message shown.
        QCOMPARE(scene.fixture.dialogs.messages(), std::vector<std::string>{qm::kLauncherFailureMessage});
    }

    void calculatorsList() {
        DocumentsScene scene;
        scene.starter.installed = {{"kcalc", "/usr/bin/kcalc"}};
        scene.fixture.mainScreen().show();
        auto& list = scene.desk().calculatorsList();
        Hover(scene.command("calculatorButton"));
        QVERIFY(list.isVisible());
        // Both calculators are listed even though only kcalc is installed.
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0)->text(), QStringLiteral("Desktop Calculator"));
        QCOMPARE(list.item(1)->text(), QStringLiteral("Finance Calculator"));
        Hover(scene.command("analysisButton"));
        QVERIFY(!list.isVisible());
        Hover(scene.command("calculatorButton"));
        // Choosing an entry hides the list. A second choice while the first calculator is running
        // starts nothing new, so `started` still holds one entry.
        ClickRow(&list, 0);
        QVERIFY(!list.isVisible());
        Hover(scene.command("calculatorButton"));
        ClickRow(&list, 0);
        QCOMPARE(scene.starter.started.size(), std::size_t(1));  // one calculator while it runs
        QCOMPARE(scene.starter.started[0].program, std::string("/usr/bin/kcalc"));
        // A click on the command does nothing; the keyboard's way is Down on it.
        Hover(scene.command("analysisButton"));
        // A plain click on the command does not open the list.
        scene.command("calculatorButton")->click();
        QVERIFY(!list.isVisible());
        QTest::keyClick(scene.command("calculatorButton"), Qt::Key_Down);
        QVERIFY(list.isVisible());
        // Focus is accepted on the list, or nowhere when no window has focus.
        QVERIFY(list.hasFocus() || QApplication::focusWidget() == nullptr);
    }

    void internetSettings() {
        DocumentsScene scene;
        scene.desk().OpenInternetSettings();
        auto* window = scene.desk().internetSettingsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("QUILLMARK 2004 - INTERNET SETTINGS"));
        // The size is given in twips and converted for this window, as with the documents window's
        // position.
        QCOMPARE(window->size(), qm::ui::TwipsSize(6390, 3210, window));
        window->findChild<QPushButton*>(QStringLiteral("updateButton"))->click();
        QCOMPARE(scene.fixture.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(Text(scene.fixture.dialogs.shown[0].title), QStringLiteral("Free Online Update"));
        window->findChild<QPushButton*>(QStringLiteral("webSiteButton"))->click();
        // The web site button opens kWebSiteUrl through the starter rather than showing anything
        // itself.
        QCOMPARE(scene.starter.openedAddresses, std::vector<std::string>{qm::kWebSiteUrl});
    }

    void screenshots() {
        const QString dir = qEnvironmentVariable("QM_SCREENSHOTS_DIR");
        // Screenshots are taken only when a folder is named. Otherwise the test is skipped, not
        // failed.
        if (dir.isEmpty()) QSKIP("QM_SCREENSHOTS_DIR not set");
        DocumentsScene scene;
        scene.fixture.mainScreen().show();
        auto* window = scene.OpenDocumentsWindow();
        // The window is waited on until it is exposed so that grab() captures painted content.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->grab().save(dir + QStringLiteral("/documents-window.png")));
        Hover(scene.command("formsPrintButton"));
        QVERIFY(scene.fixture.mainScreen().grab().save(dir + QStringLiteral("/documents-quick-menu.png")));
        scene.desk().OpenInternetSettings();
        QVERIFY(scene.desk().internetSettingsWindow()->grab().save(dir + QStringLiteral("/internet-settings.png")));
    }
};

QTEST_MAIN(DocumentsWindowTest)
#include "documents_window_test.moc"
