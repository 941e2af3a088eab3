// Context help, the "HELP" overview, the Alphabetical Content List and the
// About window, driven through the main screen's keys and buttons.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/help/context_help.h"
#include "app/help/help_file.h"
#include "documents/fake_document_viewer.h"
#include "support/table_damage.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/calculators/finance_calculator_window.h"
#include "ui/help/about_window.h"
#include "ui/help/content_list_window.h"
#include "ui/help/go_to_location.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/main_screen/main_screen_help.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/side_windows/additional_credits_window.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/side_windows/program_overrides_window.h"
#include "ui/side_windows/side_windows.h"
#include "ui/calculators/wage_calculator_window.h"
#include "ui/session/twips.h"

using qm::ui::testing::UiFixture;

namespace {

// Turns the std::string titles and texts from BuildContextHelp and the recorded dialogs into
// QString, so both sides of a QCOMPARE have the same type.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Shows the main screen and waits until it is the active window, which the F1 and focus checks
// need. Tests call it again after steps that may open other windows.
void ActivateMainScreen(UiFixture& fixture) {
    auto& window = fixture.mainScreen();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Selects a sections row in code, with no mouse click. In these tests a row number is the section
// number, and row 0 is the entry with no section.
void ChooseSection(UiFixture& fixture, int row) {
    fixture.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->setCurrentRow(row);
}

// The key goes to the main screen widget itself, not to whichever child has the focus.
void PressF1(UiFixture& fixture) { QTest::keyClick(&fixture.mainScreen(), Qt::Key_F1); }

// Finds a main screen command button by its object name, such as "findButton" or "aboutButton".
QPushButton* Command(UiFixture& fixture, const char* objectName) {
    return fixture.mainScreen().findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// Opens the Alphabetical Content List with the Find button and returns the child window named
// "contentList". Q_ASSERT only checks this in debug builds.
qm::ui::ContentListWindow& OpenList(UiFixture& fixture) {
    Command(fixture, "findButton")->click();
    auto* list = fixture.mainScreen().findChild<qm::ui::ContentListWindow*>(QStringLiteral("contentList"));
    Q_ASSERT(list);
    return *list;
}

// Linear search through ContentListEntries() for an exact subject match, returning -1 when none
// matches. Using this index as a list row relies on the window listing the entries in that same
// order.
int RowOf(const std::string_view subject) {
    const auto entries = qm::ContentListEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].subject == subject) return static_cast<int>(i);
    }
    return -1;
}

// Scans all top-level widgets and returns the first one that is visible and has exactly this
// title. Hidden windows with the same title are skipped, so a closed calculator is not found.
QWidget* VisibleWindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) return window;
    }
    return nullptr;
}

// Closes the finance calculator if it is shown. It then flushes deferred deletes so that deletions
// queued by the close run before the test looks at the main screen again.
void CloseFinanceCalculator() {
    if (QWidget* finance = VisibleWindowTitled(QStringLiteral("Finance Calculator  -  Quillmark 2004"))) {
        finance->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Each private slot is a separate test case. init runs before each one, and openedManuals and
// manualOpens are shared between the slots.
class HelpWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: it swaps the manual opener for a recorder that appends each
    // requested path to openedManuals and returns manualOpens as the open's success. The lambda
    // reads manualOpens when it is called, so a test can change it mid-test, and the reset here
    // keeps a false value from carrying over into the next test.
    void init() {
        qm::ui::SetManualOpener([this](const QString& path) {
            openedManuals.push_back(path);
            return manualOpens;
        });
        manualOpens = true;
        openedManuals.clear();
    }

    // F1 on each plain section shows that section's topic of the shipped
    // "qmkhelp.txt"; section 0 shows nothing; rows without a topic say so.
    void f1ShowsTheTopicOfTheChosenSection() {
        // (Sections 10 and 12 open their own screens and hide the main screen.)
        for (int section : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11}) {
            // Each section gets a fresh fixture, so windows left open by one section, such as the
            // wage calculator or Program Overrides, cannot affect the next.
            UiFixture fixture;
            ActivateMainScreen(fixture);
            ChooseSection(fixture, section);
            // Activation is taken again after choosing, because choosing section 8 opens Program
            // Overrides by itself.
            ActivateMainScreen(fixture);
            PressF1(fixture);
            const auto& shown = fixture.dialogs.shown;
            // Section 0 has no topic at all: F1 records no dialog, not even the no-help message.
            if (section == 0) {
                QVERIFY(shown.empty());
                continue;
            }
            QCOMPARE(shown.size(), std::size_t{1});
            // The recorder's kind tells a plain box ("message") from a question ("yesno"), which
            // is how the deductions test below is told apart.
            QCOMPARE(shown[0].kind, std::string("message"));
            const qm::ContextHelpMessage expected =
                qm::BuildContextHelp(fixture.dataPath(), qm::kMainHelpFile, section);
            // Sections 9 and 11 have no topic in the main help file, so F1 still shows one box but
            // with kNoHelpMessage as its text.
            if (section == 9 || section == 11) {
                QVERIFY(!expected.found);
                QCOMPARE(shown[0].text, std::string(qm::kNoHelpMessage));
                continue;
            }
            QVERIFY2(expected.found, qPrintable(QStringLiteral("section %1").arg(section)));
            QCOMPARE(Q(shown[0].title), Q(expected.title));
            // rfind(prefix, 0) == 0 is a starts-with test. Because "Help - " is 7 characters, size
            // > 7 requires at least one character of topic name after it.
            QVERIFY(shown[0].title.rfind("Help - ", 0) == 0 && shown[0].title.size() > 7);
            QCOMPARE(Q(shown[0].text), Q(expected.text));
            QVERIFY(!shown[0].text.empty());
            // "- Income" goes on to the wage calculator; "- Calculation
            // Overrides" shows its window again after the box.
            QCOMPARE(qm::ui::WageCalculatorOf(fixture.mainScreen()).isVisible(), section == 2);
            if (section == 8) QVERIFY(qm::ui::ProgramOverridesOf(fixture.mainScreen()).isVisible());
        }
    }

    // F1 on Other Deductions asks yes/no questions in a chain. Each Case gives the queued answers
    // and the number of boxes expected. {true, true} gives 3 boxes: the topic, the IPERS box, then
    // child care. {true, false} stops after IPERS, giving 2. {false} stops at the topic, giving 1.
    void f1OnOtherDeductionsOffersIpersAndChildCare() {
        struct Case {
            std::deque<bool> answers;
            std::size_t boxes;
        };
        for (const Case& c : {Case{{true, true}, 3}, Case{{true, false}, 2}, Case{{false}, 1}}) {
            UiFixture fixture;
            ActivateMainScreen(fixture);
            ChooseSection(fixture, qm::kOtherDeductionsSection);
            fixture.dialogs.yesNoAnswers = c.answers;
            PressF1(fixture);
            const auto& shown = fixture.dialogs.shown;
            QCOMPARE(shown.size(), c.boxes);
            QCOMPARE(shown[0].kind, std::string("yesno"));
            const qm::ContextHelpMessage topic =
                qm::BuildContextHelp(fixture.dataPath(), qm::kMainHelpFile, qm::kOtherDeductionsSection);
            QCOMPARE(Q(shown[0].text),
                     Q(topic.text + "\n\nClick YES for more information about IPERS and Child Care"));
            if (c.boxes >= 2) QVERIFY(shown[1].text.rfind("IPERS - MANDATORY PENSION Information\n\n", 0) == 0);
            if (c.boxes == 3) QVERIFY(shown[2].text.rfind("CHILD CARE INFORMATION\n\n", 0) == 0);
            QVERIFY(fixture.dialogs.unanswered.empty());
        }
    }

    // Once the pension mark is set, F1 skips the section topic and shows the IPERS box directly;
    // here it is answered No.
    void f1WhilePensionMarkIsSetShowsIpersBoxDirectly() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        ChooseSection(fixture, 6);
        // The helper fills the custodial pension and leaves the focus in its field.
        fixture.dialogs.yesNoAnswers = {true};
        // The pension helper takes one Yes and two typed values, 30000 and 3.70, and the click on
        // ipersCustodialButton consumes them.
        fixture.dialogs.textAnswers = {"30000", "3.70"};
        auto* ipers = fixture.mainScreen().findChild<QPushButton*>(QStringLiteral("ipersCustodialButton"));
        QTest::mouseClick(ipers, Qt::LeftButton);
        // The helper's own boxes are counted first, so only the single box added by F1 is checked.
        const std::size_t helperBoxes = fixture.dialogs.shown.size();
        fixture.dialogs.yesNoAnswers = {false};
        PressF1(fixture);
        QCOMPARE(fixture.dialogs.shown.size(), helperBoxes + 1);
        QVERIFY(fixture.dialogs.shown.back().text.rfind("IPERS - MANDATORY PENSION Information", 0) == 0);
    }

    // F1 while the client files panel is shown must give the panel's help, and fileHelpButton must
    // show exactly the same text.
    void f1WithTheFilePanelShownGivesItsHelp() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        Command(fixture, "clientFilesButton")->click();
        PressF1(fixture);
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
        const std::string panelHelp = fixture.dialogs.shown[0].text;
        fixture.mainScreen().findChild<QPushButton*>(QStringLiteral("fileHelpButton"))->click();
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t{2});
        QCOMPARE(fixture.dialogs.shown[1].text, panelHelp);
        // What the password does not do, said where the box is ticked.
        QVERIFY(panelHelp.find("PASSWORDS\nA password keeps this program and its command line from opening the "
                               "file until the password is typed.  It does not encrypt the file") !=
                std::string::npos);
    }

    // The affidavit screen's sections 2 to 32 each have a topic in the
    // shipped "affhelp.txt"; section 0 has none.
    void affidavitF1ShowsItsSectionTopic() {
        // Calls the affidavit help routine directly with the app context, so no window or key is
        // involved.
        UiFixture fixture;
        qm::ui::ShowAffidavitSectionHelp(fixture.app().context(), 0);
        QVERIFY(fixture.dialogs.shown.empty());
        for (int section = 2; section <= 32; ++section) {
            // The record is cleared for each section so that index 0 is always the box of the
            // current section.
            fixture.dialogs.shown.clear();
            qm::ui::ShowAffidavitSectionHelp(fixture.app().context(), section);
            QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
            const qm::ContextHelpMessage expected =
                qm::BuildContextHelp(fixture.dataPath(), qm::kAffidavitHelpFile, section);
            QVERIFY(expected.found);
            QCOMPARE(Q(fixture.dialogs.shown[0].title), Q(expected.title));
            QCOMPARE(Q(fixture.dialogs.shown[0].text), Q(expected.text));
        }
    }

    // The same topic reached through a real F1 key on the affidavit window, after moving it to
    // section 5.
    void affidavitScreenF1ShowsItsSectionTopic() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        auto& affidavit = qm::ui::ShowAffidavitScreen(fixture.mainScreen());
        affidavit.ShowSection(5);
        QTest::keyClick(&affidavit, Qt::Key_F1);
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(Q(fixture.dialogs.shown[0].title),
                 Q(qm::BuildContextHelp(fixture.dataPath(), qm::kAffidavitHelpFile, 5).title));
    }

    // Help in Program Overrides (F1 and the Help button): the topic of
    // "- Calculation Overrides", whatever section the main screen stands
    // on, and the window comes back after the box.
    void overridesHelpShowsTheCalculationOverridesTopic() {
        // Four cases: the F1 key or the Help button, each with the overrides section chosen or
        // section 5 chosen. The title must be the Calculation Overrides topic every time.
        const int overridesSection = static_cast<int>(qm::ui::MainSection::CalculationOverrides);
        for (const bool byKey : {true, false}) {
            for (const int section : {overridesSection, 5}) {
                UiFixture fixture;
                ActivateMainScreen(fixture);
                auto& overrides = qm::ui::ProgramOverridesOf(fixture.mainScreen());
                ChooseSection(fixture, section);  // 8 opens the window itself
                // Section 5 does not open the window, so it is opened explicitly.
                if (section != overridesSection) fixture.mainScreen().OpenProgramOverrides();
                QVERIFY(overrides.isVisible());
                // The key while the window has the focus (the offscreen platform
                // hands the activation back to the main screen by itself).
                QT_WARNING_PUSH
                QT_WARNING_DISABLE_DEPRECATED
                QApplication::setActiveWindow(&overrides);
                QT_WARNING_POP
                if (byKey) {
                    // The key is sent to the overrides window, not to the main screen, so its own
                    // handler answers.
                    QTest::keyClick(&overrides, Qt::Key_F1);
                } else {
                    auto* help = overrides.findChild<QPushButton*>(QStringLiteral("helpButton"));
                    QVERIFY(help);
                    QTest::mouseClick(help, Qt::LeftButton);
                }
                QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
                QCOMPARE(Q(fixture.dialogs.shown[0].title),
                         Q(qm::BuildContextHelp(fixture.dataPath(), qm::kMainHelpFile, overridesSection).title));
                QVERIFY(overrides.isVisible());
            }
        }
    }

    // No ActivateMainScreen is needed here: the button is clicked in code and its handler runs
    // without the window being shown.
    void helpOverviewYesOpensTheManual() {
        UiFixture fixture;
        fixture.dialogs.yesNoAnswers = {true};
        Command(fixture, "helpButton")->click();
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(fixture.dialogs.shown[0].title, std::string("Help - Quillmark"));
        QVERIFY(fixture.dialogs.shown[0].text.rfind(
                    "Highlight an item at the far left and press the F1 key for specific help.\n\n", 0) == 0);
        // The Yes answer opens the manual once. Both paths go through canonicalFilePath, so
        // relative or absolute spellings and links cannot make equal files compare unequal.
        QCOMPARE(openedManuals.size(), 1);
        QCOMPARE(QFileInfo(openedManuals[0]).canonicalFilePath(),
                 QFileInfo(QDir(Q(fixture.dataPath())).filePath(QStringLiteral("manual.rtf"))).canonicalFilePath());
    }

    // A No answer opens nothing and puts the focus back on the sections list. That focus check is
    // why this test activates the main screen.
    void helpOverviewNoReturnsToTheSections() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        fixture.dialogs.yesNoAnswers = {false};
        Command(fixture, "helpButton")->click();
        QVERIFY(openedManuals.isEmpty());
        QVERIFY(fixture.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->hasFocus());
    }

    // Two ways the manual can fail: the file is removed, or the file exists but the opener reports
    // failure through manualOpens = false. Either way a second box with kManualNotFoundMessage
    // follows the Yes.
    void helpOverviewSaysSoWhenTheManualCannotBeOpened() {
        for (bool fileThere : {false, true}) {
            UiFixture fixture;
            if (!fileThere) QVERIFY(QFile::remove(QDir(Q(fixture.dataPath())).filePath(QStringLiteral("manual.rtf"))));
            manualOpens = false;  // with the file there, no program opens it
            fixture.dialogs.yesNoAnswers = {true};
            Command(fixture, "helpButton")->click();
            QCOMPARE(fixture.dialogs.shown.size(), std::size_t{2});
            QCOMPARE(fixture.dialogs.shown[1].text, std::string(qm::ui::kManualNotFoundMessage));
        }
    }

    // Section 5 is chosen first only to show that opening the list resets the sections to row 0.
    void contentListWindowShape() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        ChooseSection(fixture, 5);
        auto& list = OpenList(fixture);
        QCOMPARE(list.windowTitle(), QStringLiteral("Alphabetical Content List"));
        // The size is given in twips and converted for this window, and min == max means the
        // window cannot be resized.
        QCOMPARE(list.size(), qm::ui::TwipsSize(4140, 6540, &list));
        QCOMPARE(list.minimumSize(), list.maximumSize());
        QCOMPARE(list.palette().color(QPalette::Window), QColor(153, 204, 153));
        QCOMPARE(list.subjects()->count(), 109);
        QCOMPARE(list.subjects()->item(0)->text(), QStringLiteral("Additional Tax Credits"));
        // The list opens at the top-left corner of the main screen's frame, outside the frame
        // border.
        QCOMPARE(list.pos(), fixture.mainScreen().frameGeometry().topLeft());
        // Opening puts the main screen's sections on their first row.
        QCOMPARE(fixture.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->currentRow(), 0);
        // Every button and the list itself must carry an accessible name.
        for (QPushButton* button : list.findChildren<QPushButton*>()) QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(!list.subjects()->accessibleName().isEmpty());
        // Esc in the list hides the window.
        QTest::keyClick(list.subjects(), Qt::Key_Escape);
        QVERIFY(!list.isVisible());
    }

    // Typing a letter selects the first subject with that initial, ignoring case ("p" and "P"
    // agree). A letter with no subjects falls to the next lower letter that has some, so "z" lands
    // on Wages. Anything below every initial, such as "1", lands on the first subject.
    void contentListKeySearch() {
        UiFixture fixture;
        auto& list = OpenList(fixture);
        const struct {
            const char* typed;
            const char* selected;
        } cases[] = {
            {"z", "Wages"},  // no Z, Y or X: the next lower letter with subjects
            {"p", "Parent Financial Statement"},
            {"P", "Parent Financial Statement"},
            {"w", "Wages"},
            {"1", "Additional Tax Credits"},  // nothing down to the lowest character
            {"c", "Calculation Overrides"},
            {"i", "Income"},
        };
        // The cases run in order on one list, so each typed key starts from the selection left by
        // the case before.
        for (const auto& c : cases) {
            QTest::keyClicks(list.subjects(), QString::fromLatin1(c.typed));
            QCOMPARE(list.subjects()->currentItem()->text(), QString::fromLatin1(c.selected));
        }
        // The subject found comes to the top of the view.
        QTest::keyClicks(list.subjects(), QStringLiteral("c"));
        // A top of 0 means the list scrolled so the found subject is the first visible row.
        QCOMPARE(list.subjects()->visualItemRect(list.subjects()->currentItem()).top(), 0);
    }

    // mainSection -1 skips the row check, and buttonClicked is the command a subject triggers, if
    // any. Each case uses a fresh fixture, so what one place opens does not affect the next.
    void goToLocationReachesEveryKindOfPlace() {
        struct Case {
            const char* subject;
            int mainSection;           // -1: not a main screen section
            const char* buttonClicked;  // the main screen command it triggers, or null
            bool mainScreenVisible;
        };
        const Case cases[] = {
            {"Parent Names", 1, nullptr, true},
            {"Income", 2, nullptr, true},
            {"Wages", 2, nullptr, true},
            {"Self-Employment", 2, nullptr, true},
            {"Other Income", 3, nullptr, true},
            {"Qualified Additional Dependents", 4, nullptr, true},
            {"Tax Filing Status", 5, nullptr, true},
            {"Union Dues", 6, nullptr, true},
            {"Mandatory Pension", 6, nullptr, true},
            {"Extraordinary Visitation", 7, nullptr, true},
            {"Tax Overrides", 8, nullptr, true},
            {"Worksheet Information", -1, nullptr, false},  // opens the forms information
            {"Child Tax Credit", -1, nullptr, true},
            {"Printing", -1, "formsPrintButton", false},
            {"Analysis", -1, "formsPrintButton", false},
            {"Clear", -1, "startOverButton", true},
            {"Reversing Information", -1, "reverseButton", true},
            {"Split Custody", -1, "splitButton", true},
            {"State Where Married", 0, nullptr, true},
        };
        for (const Case& c : cases) {
            UiFixture fixture;
            ActivateMainScreen(fixture);
            auto& list = OpenList(fixture);
            // Commands that ask before they act are told No.
            fixture.dialogs.yesNoAnswers = {false, false, false};
            fixture.dialogs.textAnswers = {""};
            // The spy is created only for cases with a button, and before Return, so the click is
            // counted exactly once.
            std::unique_ptr<QSignalSpy> clicked;
            if (c.buttonClicked) clicked = std::make_unique<QSignalSpy>(Command(fixture, c.buttonClicked), &QPushButton::clicked);
            list.subjects()->setCurrentRow(RowOf(c.subject));
            QTest::keyClick(list.subjects(), Qt::Key_Return);
            // Every place closes the content list, whatever it opens.
            QVERIFY2(!list.isVisible(), c.subject);
            if (c.mainSection >= 0) {
                QCOMPARE(fixture.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->currentRow(),
                         c.mainSection);
            }
            if (clicked) QVERIFY2(clicked->count() == 1, c.subject);
            // A place that opens no window leaves the main screen shown
            // rather than no window at all.
            if (c.mainScreenVisible) QVERIFY2(fixture.mainScreen().isVisible(), c.subject);
            QVERIFY(fixture.dialogs.unanswered.empty());
        }
    }

    // "Analysis" leads to the documents window and its own ANALYSIS, which
    // leaves an empty petitioner as it is (the main screen's would set "C").
    void goToAnalysisRunsTheDocumentsWindowsAnalysis() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        qm::testing::FakeDocumentViewer viewer;
        // The desk gets a fake viewer whose calls record what would be shown.
        qm::ui::DocumentsDeskOf(fixture.mainScreen()).SetViewer(&viewer);
        fixture.session().caseRecord.forms.petitionerParty.clear();
        auto& list = OpenList(fixture);
        QTest::keyClicks(list.subjects(), QStringLiteral("a"));
        while (list.subjects()->currentRow() < RowOf("Analysis")) QTest::keyClick(list.subjects(), Qt::Key_Down);
        QTest::keyClick(list.subjects(), Qt::Key_Return);
        QCOMPARE(fixture.session().caseRecord.forms.petitionerParty, std::string());
        QVERIFY(std::find(viewer.calls.begin(), viewer.calls.end(), "show PREVIEW - ~analysis.tmp") != viewer.calls.end());
        auto* documents = qm::ui::DocumentsDeskOf(fixture.mainScreen()).documentsWindow();
        QVERIFY(documents && documents->isVisible());
        // The viewer lives on this function's stack and is destroyed before the fixture, so the
        // desk's pointer to it is cleared first.
        qm::ui::DocumentsDeskOf(fixture.mainScreen()).SetViewer(nullptr);
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    // The main screen is hidden while the calculator shows, and it comes back once
    // CloseFinanceCalculator closes it.
    void goToLocationOpensTheFinanceCalculator() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        auto& list = OpenList(fixture);
        list.subjects()->setCurrentRow(RowOf("Interest - Finance"));
        list.findChild<QPushButton*>(QStringLiteral("goToLocationButton"))->click();
        QVERIFY(VisibleWindowTitled(QStringLiteral("Finance Calculator  -  Quillmark 2004")));
        QVERIFY(!fixture.mainScreen().isVisible());
        CloseFinanceCalculator();
        QVERIFY(fixture.mainScreen().isVisible());
    }

    // Three separate fixtures in their own scopes. Credits open beside the visible main screen.
    // Mailing Address opens forms information at row 3, and Life Insurance opens the affidavit at
    // section 24; both of these hide the main screen.
    void goToLocationOpensTheSideWindowsAndScreensAtTheirPlace() {
        {
            UiFixture fixture;
            ActivateMainScreen(fixture);
            auto& list = OpenList(fixture);
            list.subjects()->setCurrentRow(RowOf("Child Tax Credit"));
            list.GoToSelected();
            QVERIFY(fixture.mainScreen().isVisible());
            QVERIFY(qm::ui::AdditionalCreditsOf(fixture.mainScreen()).isVisible());
        }
        {
            UiFixture fixture;
            ActivateMainScreen(fixture);
            auto& list = OpenList(fixture);
            list.subjects()->setCurrentRow(RowOf("Mailing Address - Custodial"));
            list.GoToSelected();
            // The forms window is fetched through OpenFormsInformation and must already be visible
            // at the row GoToSelected chose.
            auto* forms = qm::ui::OpenFormsInformation(fixture.mainScreen());
            QVERIFY(forms && forms->isVisible());
            QCOMPARE(forms->currentRow(), 3);
            QVERIFY(!fixture.mainScreen().isVisible());
        }
        {
            UiFixture fixture;
            ActivateMainScreen(fixture);
            auto& list = OpenList(fixture);
            list.subjects()->setCurrentRow(RowOf("Life Insurance - Expenses, Affidavit"));
            list.GoToSelected();
            auto* affidavit = fixture.mainScreen().findChild<qm::ui::AffidavitWindow*>();
            QVERIFY(affidavit && affidavit->isVisible());
            QCOMPARE(affidavit->currentSection(), 24);
            QVERIFY(!fixture.mainScreen().isVisible());
        }
    }

    void goToFocusesTheNoncustodialField() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        // The field is found by its accessible name. The loop keeps the last widget that matches.
        const QString name = qm::ui::NoncustodialFieldName("wageIncome");
        QWidget* field = nullptr;
        for (QWidget* w : fixture.mainScreen().findChildren<QWidget*>()) {
            if (w->accessibleName() == name) field = w;
        }
        QVERIFY(field);
        auto& list = OpenList(fixture);
        list.subjects()->setCurrentRow(RowOf("Wages"));
        list.GoToSelected();
        QCOMPARE(fixture.mainScreen().focusWidget(), field);
    }

    // Content Help both goes to the subject's place and shows that place's topic: section 4's, in
    // one box.
    void contentHelpGoesThereAndShowsItsHelp() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        auto& list = OpenList(fixture);
        list.subjects()->setCurrentRow(RowOf("Qualified Additional Dependents"));
        list.findChild<QPushButton*>(QStringLiteral("contentHelpButton"))->click();
        QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(Q(fixture.dialogs.shown[0].title),
                 Q(qm::BuildContextHelp(fixture.dataPath(), qm::kMainHelpFile, 4).title));
    }

    // Writes the clients folder, ending in CRLF, into qmk2004f.ini in the data folder. The folders
    // label must then show it beside the data path.
    void aboutWindowShowsFoldersBesideTheMainScreen() {
        UiFixture fixture;
        fixture.mainScreen().show();
        QTemporaryDir clientsDir;
        const QString clients = clientsDir.path();
        QFile ini(QDir(Q(fixture.dataPath())).filePath(QStringLiteral("qmk2004f.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write((clients + QStringLiteral("\r\n")).toUtf8());
        ini.close();
        int recoveries = 0;
        // The recovery hook counts its calls. Zero after opening shows that sound tables start no
        // recovery.
        fixture.app().context().recalculation.SetRecovery([&](const qm::PassOutcome&) { ++recoveries; });
        Command(fixture, "aboutButton")->click();
        auto* about = fixture.mainScreen().findChild<qm::ui::AboutWindow*>(QStringLiteral("aboutWindow"));
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About the Quillmark 2004"));
        QCOMPARE(about->size(), qm::ui::TwipsSize(6330, 6555, about));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(192, 192, 192));
        // The about window sits 3360 twips to the right of the main screen frame's top-left
        // corner, at the same height.
        QCOMPARE(about->pos(), fixture.mainScreen().frameGeometry().topLeft() +
                                   QPoint(qm::ui::TwipsToPixels(3360, &fixture.mainScreen()), 0));
        const QString folders = about->findChild<QLabel*>(QStringLiteral("aboutFoldersText"))->text();
        QCOMPARE(folders, QStringLiteral("Program update created on January 26, 2004.\n"
                                         "Current file directory:  %1\nCalculation Directory: %2")
                              .arg(clients, Q(fixture.dataPath())));
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("aboutProgramText"))
                    ->text()
                    .contains(QStringLiteral("This program calculates child support according to the Child "
                                             "Support Guidelines of the State of Iowa")));
        QCOMPARE(recoveries, 0);
        about->findChild<QPushButton*>(QStringLiteral("aboutOkButton"))->click();
        QVERIFY(!about->isVisible());
    }

    // With table qmk7#1.txt removed, opening About calls the recovery once with that table's name.
    // The recovery hook then sets a new data path.
    void aboutWindowStartsTheRecoveryWithoutTheTable() {
        UiFixture fixture;
        fixture.mainScreen().show();
        QVERIFY(QFile::remove(QDir(Q(fixture.dataPath())).filePath(QStringLiteral("qmk7#1.txt"))));
        std::vector<std::string> failed;
        const QString elsewhere = QDir::tempPath();
        fixture.app().context().recalculation.SetRecovery([&](const qm::PassOutcome& outcome) {
            failed.push_back(outcome.failedTable);
            fixture.session().dataPath = elsewhere.toStdString();  // what the recovery answers
        });
        Command(fixture, "aboutButton")->click();
        // Because the label ends with the temp folder, the about window reads the data path after
        // the recovery has run.
        QCOMPARE(failed, std::vector<std::string>{"qmk7#1.txt"});
        auto* about = fixture.mainScreen().findChild<qm::ui::AboutWindow*>(QStringLiteral("aboutWindow"));
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("aboutFoldersText"))
                    ->text()
                    .endsWith(QStringLiteral("Calculation Directory: ") + elsewhere));
    }

    // Runs the table check twice. The first time all tables are sound; the second time, after
    // damage, each problem is listed on its own line under a count.
    void aboutWindowListsTheProblemsOfTheTables() {
        UiFixture fixture;
        ActivateMainScreen(fixture);
        int recoveries = 0;
        fixture.app().context().recalculation.SetRecovery([&](const qm::PassOutcome&) { ++recoveries; });
        QPushButton* aboutButton = Command(fixture, "aboutButton");
        QTest::mouseClick(aboutButton, Qt::LeftButton);
        auto* about = fixture.mainScreen().findChild<qm::ui::AboutWindow*>(QStringLiteral("aboutWindow"));
        QVERIFY(about && about->isVisible());
        auto* check = about->findChild<QPlainTextEdit*>(QStringLiteral("aboutTableCheck"));
        QVERIFY(check);
        QCOMPARE(check->toPlainText(), QStringLiteral("Tables: all sound."));
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("aboutOkButton")), Qt::LeftButton);
        QVERIFY(!about->isVisible());

        // A clerk installs new tables, one of them damaged, and looks again.
        const std::string data = fixture.dataPath();
        // Record 12, column 3 of "qmknoc2." gets the value 250, which the check reports as a
        // percentage outside 0 to 100.
        qm::testing::DamageField(data + "/qmknoc2.", 12, 3, "250");
        QVERIFY(QFile::remove(QDir(Q(data)).filePath(QStringLiteral("qmksrtx.txt"))));
        // The same about window and the same check widget are reused, and the check runs again on
        // reopening.
        QTest::mouseClick(aboutButton, Qt::LeftButton);
        QVERIFY(about->isVisible());
        QCOMPARE(check->toPlainText(),
                 QStringLiteral("Tables: 2 problems found:\n"
                                "qmknoc2., record 12, column 3: the percentage 250 is outside 0 to 100\n"
                                "qmksrtx.txt: the file was not found"));
        // The folder itself is there: a damaged table is reported, not searched for elsewhere.
        QCOMPARE(recoveries, 0);
    }

    // Saves images only when QM_SCREENSHOTS_DIR is set; otherwise the test is skipped.
    void screenshots() {
        const QString dir = qEnvironmentVariable("QM_SCREENSHOTS_DIR");
        if (dir.isEmpty()) QSKIP("QM_SCREENSHOTS_DIR not set");
        QDir().mkpath(dir);
        UiFixture fixture;
        ActivateMainScreen(fixture);
        auto& list = OpenList(fixture);
        QTest::keyClicks(list.subjects(), QStringLiteral("m"));
        // The short waits let each window paint before grab() takes its pixels.
        QTest::qWait(50);
        QVERIFY(list.grab().save(dir + QStringLiteral("/help-content-list.png")));
        list.hide();

        Command(fixture, "aboutButton")->click();
        auto* about = fixture.mainScreen().findChild<qm::ui::AboutWindow*>(QStringLiteral("aboutWindow"));
        QTest::qWait(50);
        QVERIFY(about->grab().save(dir + QStringLiteral("/help-about.png")));
        about->close();

        const qm::ContextHelpMessage topic = qm::BuildContextHelp(fixture.dataPath(), qm::kMainHelpFile, 2);
        // The income topic, section 2, is built directly into a QMessageBox, because the fixture
        // records boxes instead of showing them.
        QMessageBox box(QMessageBox::NoIcon, Q(topic.title), Q(topic.text), QMessageBox::Ok);
        box.show();
        QTest::qWait(50);
        QVERIFY(box.grab().save(dir + QStringLiteral("/help-context-income.png")));
    }

private:
    // Paths handed to the manual opener, in order, filled by the recorder set up in init.
    QStringList openedManuals;
    // What the recorder returns as the open's result. Tests set it to false to simulate a manual
    // that cannot be opened.
    bool manualOpens = true;
};

// Creates the application and runs each private slot in turn, with init before every one.
QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
