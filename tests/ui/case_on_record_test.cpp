// The support figure on screen is the case on record: each way the screen
// once showed a figure the saved case did not have, driven through real
// events, then the screen compared with the case saved and opened again.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

#include "app/file_panel/client_file_save.h"
#include "support/case_on_record.h"
#include "support/ui_fixture.h"
#include "ui/session/case_controller.h"
#include "ui/side_windows/side_windows.h"
#include "ui/calculators/wage_calculator_window.h"
#include "app/main_screen/split_custody_commands.h"

using qm::Party;
using qm::ui::testing::CaseFigures;
using qm::ui::testing::UiFixture;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct Screen {
    explicit Screen(UiFixture& f) : fixture(f), window(f.mainScreen()) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    template <typename T = QWidget*>
    T Named(const QString& accessibleName) {
        for (T widget : window.findChildren<T>()) {
            if (widget->accessibleName() == accessibleName) return widget;
        }
        qFatal("no widget named %s", qPrintable(accessibleName));
        return nullptr;
    }
    QPushButton* Button(const char* objectName) {
        return window.findChild<QPushButton*>(QString::fromLatin1(objectName));
    }
    QListWidget* Periods() { return window.findChild<QListWidget*>(QStringLiteral("periodList")); }
    QListWidget* Sections() { return window.findChild<QListWidget*>(QStringLiteral("sectionsList")); }

    void ChooseSection(int row) {
        QListWidget* sections = Sections();
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
                          sections->visualItemRect(sections->item(row)).center());
    }
    void Type(const QString& field, const QString& text) {
        auto* edit = Named<QLineEdit*>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Answers the period question from the keyboard: 0 Yearly, 1 Monthly.
    void AnswerPeriod(int downPresses) {
        for (int i = 0; i < downPresses; ++i) QTest::keyClick(Periods(), Qt::Key_Down);
        QTest::keyClick(Periods(), Qt::Key_Return);
    }
    void Wheel(QWidget* over, int steps) {
        const QPoint at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }
    void StartSplitCustody(const std::string& withNoncustodial, const std::string& withCustodial) {
        fixture.dialogs.textAnswers = {withNoncustodial, withCustodial};
        QTest::mouseClick(Button("splitButton"), Qt::LeftButton);
        QCOMPARE(fixture.session().caseRecord.split.isOn(), true);
    }
    bool PensionMarked(Party party) { return fixture.app().controller().editing().pensionFilledByHelper(party); }

    // The screen shows exactly what the saved case gives.
    void ShowsTheCaseOnRecord() {
        const CaseFigures screen = qm::ui::testing::FiguresOnScreen(window);
        const CaseFigures saved = qm::ui::testing::FiguresOfSavedCase(fixture.session());
        QVERIFY2(qm::ui::testing::SameFigures(screen, saved),
                 qPrintable(QStringLiteral("screen %1, saved %2")
                                .arg(qm::ui::testing::Describe(screen), qm::ui::testing::Describe(saved))));
    }

    UiFixture& fixture;
    qm::ui::MainScreen& window;
};

int VisibleWindows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) count += window->isVisible() ? 1 : 0;
    return count;
}

// Two incomes, so the guideline figure depends on every count.
void EnterTwoWages(Screen& screen) {
    screen.ChooseSection(2);
    screen.Type(QStringLiteral("Wage Income noncustodial"), QStringLiteral("60000"));
    screen.AnswerPeriod(0);
    screen.Type(QStringLiteral("Wage Income custodial"), QStringLiteral("24000"));
    screen.AnswerPeriod(0);
}

}  // namespace

class CaseOnRecordTest : public QObject {
    Q_OBJECT
private slots:
    // A wheel rolled over a closed list changes neither the list nor the case.
    void wheelOverAClosedListChangesNothing_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("splitOn");
        QTest::newRow("support children") << 7 << "Number of Children for Support" << false;
        QTest::newRow("visitation, split custody on") << 7 << "Non-custodial court ordered visitation days per year will be:" << true;
        QTest::newRow("filing status") << 5 << "Tax Filing Status noncustodial" << false;
        QTest::newRow("children in child care") << 6 << "Number of Children in Childcare custodial" << false;
    }
    void wheelOverAClosedListChangesNothing() {
        QFETCH(int, section);
        QFETCH(QString, list);
        QFETCH(bool, splitOn);
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        if (splitOn) screen.StartSplitCustody("1", "1");
        screen.ChooseSection(section);
        auto* combo = screen.Named<QComboBox*>(list);
        const QString before = combo->currentText();
        const qm::CaseRecord recordBefore = fixture.session().caseRecord;
        screen.Wheel(combo, 1);
        screen.Wheel(combo, -2);
        QCOMPARE(combo->currentText(), before);
        QVERIFY(fixture.session().caseRecord == recordBefore);
        QVERIFY(screen.Button("splitButton")->isEnabled());
        screen.ShowsTheCaseOnRecord();
    }

    // Picking from the list itself still changes the case and the figure.
    void choosingFromAListRecalculatesAtOnce() {
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        screen.ChooseSection(7);
        auto* children = screen.Named<QComboBox*>(QStringLiteral("Number of Children for Support"));
        children->setFocus(Qt::TabFocusReason);
        QTest::keyClick(children, Qt::Key_Down);
        QCOMPARE(fixture.session().caseRecord.childrenForSupport, std::string("2"));
        screen.ShowsTheCaseOnRecord();
    }

    // The IPERS mark: cleared by No and by Cancel at either question, kept
    // (with the focus in the pension field) when the helper fills the amount.
    void ipersMarkEndsWithTheHelper_data() {
        QTest::addColumn<bool>("proceed");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("markStays");
        QTest::newRow("No") << false << QStringList{} << false;
        QTest::newRow("Cancel at the wages") << true << QStringList{""} << false;
        QTest::newRow("Cancel at the percentage") << true << QStringList{"30000", ""} << false;
        QTest::newRow("filled") << true << QStringList{"30000", "3.70"} << true;
    }
    void ipersMarkEndsWithTheHelper() {
        QFETCH(bool, proceed);
        QFETCH(QStringList, answers);
        QFETCH(bool, markStays);
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        screen.ChooseSection(6);
        fixture.dialogs.yesNoAnswers = {proceed};
        for (const QString& answer : answers) fixture.dialogs.textAnswers.push_back(answer.toStdString());
        QTest::mouseClick(screen.Button("ipersNoncustodialButton"), Qt::LeftButton);
        QCOMPARE(screen.PensionMarked(Party::NC), markStays);
        screen.ShowsTheCaseOnRecord();
        auto* pension = screen.Named<QLineEdit*>(QStringLiteral("Mandatory Pension noncustodial"));
        if (markStays) {
            // The helper works at the pension field; leaving it takes the amount as yearly.
            QCOMPARE(QApplication::focusWidget(), pension);
            QCOMPARE(pension->text(), QStringLiteral("1110.00"));
            QTest::keyClick(pension, Qt::Key_Tab);
            QVERIFY(!screen.Periods()->isVisible());
            QVERIFY(!screen.PensionMarked(Party::NC));
        }
        // A monthly pension typed afterwards asks its period.
        screen.Type(QStringLiteral("Mandatory Pension noncustodial"), QStringLiteral("90"));
        QVERIFY(screen.Periods()->isVisible());
        screen.AnswerPeriod(1);
        QCOMPARE(fixture.session().caseRecord.parent(Party::NC).mandatoryPension, std::string("1080.00"));
        screen.ShowsTheCaseOnRecord();
    }

    // Covered wages above the wage raise it even when the percentage is
    // cancelled: the screen shows the raised wage and its figure.
    void ipersRaisedWageIsShownAndCounted() {
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        screen.ChooseSection(6);
        fixture.dialogs.yesNoAnswers = {true};
        fixture.dialogs.textAnswers = {"80000", ""};
        QTest::mouseClick(screen.Button("ipersNoncustodialButton"), Qt::LeftButton);
        QCOMPARE(fixture.session().caseRecord.parent(Party::NC).wageIncome, std::string("80000.00"));
        QCOMPARE(screen.Named<QLineEdit*>(QStringLiteral("Wage Income noncustodial"))->text(),
                 QStringLiteral("80000.00"));
        screen.ShowsTheCaseOnRecord();
    }

    // Opening a file forgets the last case's working values: a mark the
    // helper left (covered wages of 0 end it quietly) no longer applies.
    void openingAFileForgetsTheMark() {
        UiFixture fixture;
        Screen screen(fixture);
        screen.ChooseSection(6);
        fixture.dialogs.yesNoAnswers = {true};
        fixture.dialogs.textAnswers = {"0"};
        QTest::mouseClick(screen.Button("ipersCustodialButton"), Qt::LeftButton);
        QVERIFY(screen.PensionMarked(Party::C));

        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("other.qmk")).toStdString();
        QVERIFY(QFile::copy(Q(UiFixture::SourcePath("examples/hartley-two-children.qmk")), Q(path)));
        QTest::mouseClick(screen.Button("clientFilesButton"), Qt::LeftButton);
        fixture.dialogs.yesNoAnswers = {true};  // the unsaved case may go
        fixture.dialogs.fileAnswers = {path};
        QTest::mouseClick(screen.window.findChild<QPushButton*>(QStringLiteral("openFileButton")), Qt::LeftButton);
        QVERIFY(!screen.PensionMarked(Party::C));
        screen.ShowsTheCaseOnRecord();
    }

    // While the period question is open every button of the main screen and
    // of its sections only gives the period list the focus back.
    void periodQuestionHoldsEveryButton_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        const QString dues = QStringLiteral("Union Dues noncustodial");
        const QString interest = QStringLiteral("Interest noncustodial");
        QTest::newRow("IPERS") << 6 << dues << "ipersNoncustodialButton";
        QTest::newRow("wage calculator") << 2 << interest << "wageCalculatorButton";
        QTest::newRow("Find") << 2 << interest << "findButton";
        QTest::newRow("HELP") << 2 << interest << "helpButton";
        QTest::newRow("About") << 2 << interest << "aboutButton";
        QTest::newRow("Start Over") << 6 << dues << "startOverButton";
    }
    void periodQuestionHoldsEveryButton() {
        QFETCH(int, section);
        QFETCH(QString, field);
        QFETCH(QString, button);
        UiFixture fixture;
        Screen screen(fixture);
        screen.ChooseSection(section);
        screen.Type(field, QStringLiteral("100"));
        QVERIFY(screen.Periods()->isVisible());
        const std::size_t shownBefore = fixture.dialogs.shown.size();
        const int visibleBefore = VisibleWindows();
        auto* target = screen.window.findChild<QPushButton*>(button);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(fixture.dialogs.shown.size(), shownBefore);
        QCOMPARE(VisibleWindows(), visibleBefore);
        QCOMPARE(QApplication::focusWidget(), screen.Periods());
        QVERIFY(screen.Periods()->isVisible());
        screen.AnswerPeriod(1);
        screen.ShowsTheCaseOnRecord();
    }

    // With split custody on every pass is followed by the split refresh: an
    // other-income tax box shows the net split amount, not one household's.
    void splitCustodyFollowsAnOtherIncomeTaxBox() {
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        screen.Type(QStringLiteral("Amount 1 noncustodial"), QStringLiteral("5000"));
        screen.AnswerPeriod(0);
        screen.StartSplitCustody("1", "2");
        screen.ChooseSection(3);
        auto* box = screen.Named<QCheckBox*>(QStringLiteral("Federal Tax 1 noncustodial"));
        QTest::mouseClick(box, Qt::LeftButton);
        screen.ShowsTheCaseOnRecord();
        QVERIFY(screen.window.findChild<QLabel*>(QStringLiteral("payerLine"))->isVisible());
    }

    // A message about a change is shown over the changed figure.
    void messagesAreShownOverTheNewFigure_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Reverse") << "reverseButton";
        QTest::newRow("split custody started") << "splitButton";
    }
    void messagesAreShownOverTheNewFigure() {
        QFETCH(QString, command);
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        QStringList behind;
        fixture.dialogs.onShown = [&](const qm::testing::ScriptedDialogs::Shown&) {
            behind << screen.window.findChild<QLabel*>(QStringLiteral("supportAmount"))->text();
        };
        fixture.dialogs.yesNoAnswers = {true};
        fixture.dialogs.textAnswers = {"1", "2"};
        QTest::mouseClick(screen.Button(command.toLatin1().constData()), Qt::LeftButton);
        fixture.dialogs.onShown = nullptr;
        // The last message is the outcome's; the figure behind it is the case's.
        QVERIFY(!behind.isEmpty());
        QCOMPARE(behind.back(), qm::ui::testing::FiguresOfSavedCase(fixture.session()).supportAmount);
        screen.ShowsTheCaseOnRecord();
    }

    // A rule that changes a value recalculates: an expense left as it was
    // still turns a "0" count of children in child care into 1, and the
    // figure is the one of 1 child.
    void childCareCountSetByTheRuleIsCounted() {
        UiFixture fixture;
        Screen screen(fixture);
        fixture.app().OpenFileGivenAtStart(UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        screen.ChooseSection(6);
        screen.Type(QStringLiteral("Child Care Expenses noncustodial"), QStringLiteral("4800"));
        screen.AnswerPeriod(0);
        auto* count = screen.Named<QComboBox*>(QStringLiteral("Number of Children in Childcare noncustodial"));
        QCOMPARE(count->currentText(), QStringLiteral("1"));
        count->setFocus(Qt::TabFocusReason);
        QTest::keyClick(count, Qt::Key_Home);
        QCOMPARE(count->currentText(), QStringLiteral("0"));
        auto* expense = screen.Named<QLineEdit*>(QStringLiteral("Child Care Expenses noncustodial"));
        QTest::mouseClick(expense, Qt::LeftButton);
        QCOMPARE(fixture.session().caseRecord.parent(Party::NC).childrenInChildCare, std::string("0"));
        screen.ShowsTheCaseOnRecord();
        QTest::keyClick(expense, Qt::Key_Tab);
        QVERIFY(!screen.Periods()->isVisible());
        QCOMPARE(count->currentText(), QStringLiteral("1"));
        QCOMPARE(fixture.session().caseRecord.parent(Party::NC).childrenInChildCare, std::string("1"));
        screen.ShowsTheCaseOnRecord();
        // The figure of the case with 1 child (the one with 0 showed $836.05).
        QCOMPARE(screen.window.findChild<QLabel*>(QStringLiteral("supportAmount"))->text(), QStringLiteral("$823.81"));
    }

    // An amount typed and not left is stored when the user turns to another
    // window: a change made there shows the case again without losing it.
    void typedAmountOutlivesAChangeInAnotherWindow() {
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        QTest::mouseClick(screen.Button("wageCalculatorButton"), Qt::LeftButton);
        auto& calculator = qm::ui::WageCalculatorOf(screen.window);
        QVERIFY(calculator.isVisible());
        screen.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        screen.ChooseSection(2);
        auto* wage = screen.Named<QLineEdit*>(QStringLiteral("Wage Income custodial"));
        QTest::mouseClick(wage, Qt::LeftButton);
        QTest::keyClick(wage, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(wage, QStringLiteral("31000"));

        // A tool window counts as active beside its active main window: wait
        // for the calculator itself to take the activation.
        calculator.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &calculator);
        using W = qm::ui::WageCalculatorWindow;
        QTest::keyClicks(calculator.entry(Party::NC, W::RegularHours), QStringLiteral("40"));
        QTest::keyClicks(calculator.entry(Party::NC, W::Wage), QStringLiteral("20"));
        QTest::mouseClick(calculator.findChild<QPushButton*>(QStringLiteral("useThis0")), Qt::LeftButton);
        const qm::CaseRecord& c = fixture.session().caseRecord;
        QCOMPARE(c.parent(Party::NC).wageIncome, std::string("41600.00"));
        QCOMPARE(c.parent(Party::C).wageIncome, std::string("31000.00"));
        QCOMPARE(wage->text(), QStringLiteral("31000.00"));
        screen.ShowsTheCaseOnRecord();
    }

    // Without the wage calculator, an amount left for another window asks
    // its period question, as leaving it by Tab would.
    void amountLeftForAnotherWindowAsksItsPeriod() {
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        auto* wage = screen.Named<QLineEdit*>(QStringLiteral("Wage Income custodial"));
        QTest::mouseClick(wage, Qt::LeftButton);
        QTest::keyClick(wage, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(wage, QStringLiteral("2500"));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QCOMPARE(fixture.session().caseRecord.parent(Party::C).wageIncome, std::string("2500.00"));
        QVERIFY(screen.Periods()->isVisible());
        screen.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        QCOMPARE(QApplication::focusWidget(), screen.Periods());
        screen.AnswerPeriod(1);
        QCOMPARE(fixture.session().caseRecord.parent(Party::C).wageIncome, std::string("30000.00"));
        screen.ShowsTheCaseOnRecord();
    }

    // A wrong password opens a new case; its message stands over the new
    // case's figure, not over the figure of the case before.
    void wrongPasswordMessageStandsOverTheNewCase() {
        UiFixture fixture;
        Screen screen(fixture);
        EnterTwoWages(screen);
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("locked.qmk")).toStdString();
        QCOMPARE(qm::SaveCaseToFile(fixture.session(), path, "secret").status, qm::SaveStatus::Saved);
        screen.Type(QStringLiteral("Wage Income custodial"), QStringLiteral("50000"));
        screen.AnswerPeriod(0);

        QString behindWrongPassword;
        fixture.dialogs.onShown = [&](const qm::testing::ScriptedDialogs::Shown& shown) {
            if (shown.text.find("not correct") != std::string::npos) {
                behindWrongPassword = screen.window.findChild<QLabel*>(QStringLiteral("supportAmount"))->text();
            }
        };
        QTest::mouseClick(screen.Button("clientFilesButton"), Qt::LeftButton);
        fixture.dialogs.yesNoAnswers = {true};  // the unsaved case may go
        fixture.dialogs.fileAnswers = {path};
        fixture.dialogs.textAnswers = {"wrong"};
        QTest::mouseClick(screen.window.findChild<QPushButton*>(QStringLiteral("openFileButton")), Qt::LeftButton);
        fixture.dialogs.onShown = nullptr;
        QCOMPARE(behindWrongPassword, Q(fixture.session().display.supportAmountText));
        screen.ShowsTheCaseOnRecord();
    }
};

QTEST_MAIN(CaseOnRecordTest)
#include "case_on_record_test.moc"
