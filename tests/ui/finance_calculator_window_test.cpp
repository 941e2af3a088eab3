// The finance calculator window over the core's finance session: its
// buttons, one calculation end to end with scripted input boxes, the
// amortization table and the way back.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/outside_programs/outside_programs.h"
#include "support/fake_program_starter.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/main_screen/pop_up_list.h"
#include "tools/amortization_table.h"
#include "ui/calculators/finance_calculator_window.h"
#include "ui/session/twips.h"

using qm::ui::FinanceCalculatorWindow;
using qm::ui::testing::UiFixture;

namespace {

const QString kCaption = QStringLiteral("Finance Calculator  -  Quillmark 2004");

// Looks a button up by object name and returns nullptr when none has that name. Callers
// dereference the result directly, so a renamed button stops the test at that line.
QPushButton* Button(QWidget& window, const char* objectName) {
    return window.findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// Debt 10,000 at 12 percent over 12 monthly payments at the end of the
// month, with the breakdown.
void ScriptMonthlyPaymentWithTable(UiFixture& fixture, const char* payments = "12") {
    // The fake dialogs hand out answers in order. The yes/no answers go to the explanation, the
    // end-of-month timing and the offer of a breakdown. The text answers go to the debt, the
    // yearly rate and the number of payments. The screenshot test passes "360" to get a long
    // table.
    fixture.dialogs.yesNoAnswers = {true /* explanation OK */, true /* end of month */, true /* breakdown */};
    fixture.dialogs.textAnswers = {"10,000", "12", payments};
}

// Posted deferred deletes are run first, so a window closed with deleteLater is destroyed and the
// QPointer reads null. A null pointer counts as not open.
bool IsOpen(QPointer<FinanceCalculatorWindow>& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window && window->isVisible();
}

}  // namespace

class FinanceCalculatorWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Only the first screen is checked here, before any calculation.
    void windowShowsEveryButtonWithFocusOnExit() {
        UiFixture fixture;
        auto& window = qm::ui::OpenFinanceCalculator(fixture.app().context(), &fixture.mainScreen());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.windowTitle(), kCaption);
        // The width must match exactly. The height is only bounded, because the window may come
        // out shorter than its twips height.
        QCOMPARE(window.width(), qm::ui::TwipsToPixels(5925, &window));
        QVERIFY(window.height() <= qm::ui::TwipsToPixels(3210, &window));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(153, 204, 153));
        QStringList captions;
        // findChildren returns the buttons in creation order, so the caption list below also fixes
        // the order in which they appear.
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            QVERIFY(button->isVisible());
            QCOMPARE(button->accessibleName(), button->text());
            captions << button->text();
        }
        QCOMPARE(captions, (QStringList{QStringLiteral("Find the monthly payment for a debt"),
                                        QStringLiteral("Monthly payment known, find the number of months to repay a debt"),
                                        QStringLiteral("Find the interest owed on a debt"),
                                        QStringLiteral("Find the interest rate behind a debt payment"),
                                        QStringLiteral("Future Value"),
                                        QStringLiteral("Asset Depreciation (DDB Method, Straight Line, Sum of Years)"),
                                        QStringLiteral("Calculator"), QStringLiteral("Exit")}));
        QVERIFY(Button(window, "exitButton")->hasFocus());
        QVERIFY(!window.findChild<QListWidget*>(QStringLiteral("amortizationTable"))->isVisible());
        window.close();
    }

    void monthlyPaymentShowsTheTableAndReturnGoesBack() {
        UiFixture fixture;
        fixture.mainScreen().show();
        // A QPointer lets the test see the window disappear once Exit destroys it.
        QPointer<FinanceCalculatorWindow> window =
            &qm::ui::OpenFinanceCalculator(fixture.app().context(), &fixture.mainScreen());
        QVERIFY(QTest::qWaitForWindowActive(window));
        ScriptMonthlyPaymentWithTable(fixture);
        Button(*window, "monthlyPaymentButton")->click();
        // All three checks together require that every prompt had a scripted answer and that every
        // scripted answer was used, so an extra or a missing prompt fails here.
        QVERIFY(fixture.dialogs.unanswered.empty());
        QVERIFY(fixture.dialogs.textAnswers.empty() && fixture.dialogs.yesNoAnswers.empty());

        // The summary before the breakdown question.
        const auto& summary = fixture.dialogs.shown.back();
        QCOMPARE(summary.kind, std::string("yesno"));
        // 12 percent a year is 1 percent a month, so 10,000 × 0.01 / (1 − 1.01^−12) ≈ 888.49. The
        // amount follows a tab in the summary text.
        QVERIFY(summary.text.find("The monthly payment is \t888.49 ") != std::string::npos);
        QVERIFY(summary.text.find("Ending Period") != std::string::npos);

        auto* table = window->findChild<QListWidget*>(QStringLiteral("amortizationTable"));
        auto* header = window->findChild<QWidget*>(QStringLiteral("amortizationHeader"));
        QVERIFY(table->isVisible() && header->isVisible());
        // The header's accessible name is the core's own header string, so the two cannot drift
        // apart.
        QCOMPARE(header->accessibleName(), QString::fromLatin1(qm::finance::kAmortizationHeader));
        QStringList words;
        for (QLabel* word : header->findChildren<QLabel*>()) words << word->text();
        QCOMPARE(words, (QStringList{QStringLiteral("Month/Yr"), QStringLiteral("Payment"),
                                     QStringLiteral("Principal"), QStringLiteral("Interest")}));
        // One row per payment, so 12 rows for 12 months.
        QCOMPARE(table->count(), 12);
        // The first month's interest is 1 percent of 10,000, which is 100.00. The principal is
        // 888.49 − 100.00 = 788.49.
        QCOMPARE(table->item(0)->text(), QStringLiteral("    1/1    888.49     788.49     100.00"));
        // In the last month, principal 879.69 plus interest 8.80 make the same 888.49 payment. The
        // interest is 1 percent of the small balance left.
        QVERIFY(table->item(11)->text().endsWith(QStringLiteral("879.69     8.80")));
        // A fixed-pitch font keeps the space-padded columns aligned under the header words.
        QVERIFY(table->font().fixedPitch());
        // While the table shows, the calculation buttons are hidden, and the Exit button turns
        // into Return and takes the focus.
        QVERIFY(!Button(*window, "monthlyPaymentButton")->isVisible());
        QPushButton* exit = Button(*window, "exitButton");
        QCOMPARE(exit->text(), QStringLiteral("Return"));
        QVERIFY(exit->hasFocus());

        exit->click();  // "Return"
        // Return only hides the table. The window stays open and the buttons come back.
        QVERIFY(IsOpen(window));
        QVERIFY(!table->isVisible() && !header->isVisible());
        QVERIFY(Button(*window, "monthlyPaymentButton")->isVisible());
        QCOMPARE(exit->text(), QStringLiteral("Exit"));

        // The main screen is moved to another section first, so the check below proves that Exit
        // resets it to row 0.
        fixture.mainScreen().ShowSection(5);
        exit->click();  // "Exit": back to the main screen's first section
        QVERIFY(!IsOpen(window));
        QVERIFY(fixture.mainScreen().isVisible());
        QCOMPARE(fixture.mainScreen().findChild<QListWidget*>(QStringLiteral("sectionsList"))->currentRow(), 0);
    }

    void cancelledCalculationKeepsTheButtons() {
        UiFixture fixture;
        QPointer<FinanceCalculatorWindow> window =
            &qm::ui::OpenFinanceCalculator(fixture.app().context(), &fixture.mainScreen());
        // One yes answers the explanation. The empty text answer then ends the calculation before
        // any rate or payment is asked.
        fixture.dialogs.yesNoAnswers = {true};
        fixture.dialogs.textAnswers = {""};  // Cancel on the debt
        Button(*window, "monthlyPaymentButton")->click();
        QCOMPARE(fixture.dialogs.shown.back().text, std::string("Calculation Cancelled"));
        QVERIFY(!window->findChild<QListWidget*>(QStringLiteral("amortizationTable"))->isVisible());
        QCOMPARE(Button(*window, "exitButton")->text(), QStringLiteral("Exit"));
        // No prompt went unanswered, so the cancel stopped all further questions.
        QVERIFY(fixture.dialogs.unanswered.empty());
        window->close();
    }

    void escapeShowsTheMainScreenAndCloses() {
        UiFixture fixture;
        // The main screen starts hidden, so its visibility afterwards shows that Escape brought it
        // back before the window closed.
        fixture.mainScreen().hide();
        QPointer<FinanceCalculatorWindow> window =
            &qm::ui::OpenFinanceCalculator(fixture.app().context(), &fixture.mainScreen());
        QTest::keyClick(Button(*window, "exitButton"), Qt::Key_Escape);
        QVERIFY(!IsOpen(window));
        QVERIFY(fixture.mainScreen().isVisible());
    }

    void calculatorButtonBringsUpTheDesktopCalculator() {
        UiFixture fixture;
        qm::testing::FakeProgramStarter programs;
        // The first desktop calculator program is reported as installed at a fixed path, so the
        // button has something to start.
        programs.installed[qm::DesktopCalculatorPrograms().front()] = "/usr/bin/calculator";
        qm::ui::DocumentsDeskOf(fixture.mainScreen()).SetProgramStarter(&programs);
        auto& window = qm::ui::OpenFinanceCalculator(fixture.app().context(), &fixture.mainScreen());
        // Space activates the focused button just as a click does.
        QTest::keyClick(Button(window, "calculatorButton"), Qt::Key_Space);
        QCOMPARE(programs.started.size(), std::size_t{1});
        window.close();
        // The starter is local to this test, so the desk is reset before it goes out of scope.
        qm::ui::DocumentsDeskOf(fixture.mainScreen()).SetProgramStarter(nullptr);
    }

    // The way a user goes: the main screen's calculators list opens the
    // window, a click on its "Calculator" starts the desktop calculator once
    // and leaves the focus on "Exit".
    void calculatorButtonOfTheWindowOpenedFromTheCalculatorsList() {
        UiFixture fixture;
        qm::testing::FakeProgramStarter programs;
        programs.installed[qm::DesktopCalculatorPrograms().front()] = "/usr/bin/calculator";
        auto& desk = qm::ui::DocumentsDeskOf(fixture.mainScreen());
        desk.SetProgramStarter(&programs);
        fixture.mainScreen().show();
        // Pointer entry on the main screen's calculator button brings up the calculators list, as
        // the following check confirms.
        QEnterEvent pointing(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(fixture.mainScreen().findChild<QPushButton*>(QStringLiteral("calculatorButton")), &pointing);
        QListWidget& list = desk.calculatorsList();
        QVERIFY(list.isVisible());
        // Clicking the second row opens the finance window. That window is not handed back to the
        // test.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QPointer<FinanceCalculatorWindow> window;
        // The window is therefore found among the top-level widgets by its type and visibility.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* finance = qobject_cast<FinanceCalculatorWindow*>(top); finance && finance->isVisible()) window = finance;
        }
        QVERIFY(window && window->isVisible());
        QTest::mouseClick(Button(*window, "calculatorButton"), Qt::LeftButton);
        QCOMPARE(programs.started.size(), std::size_t{1});
        QCOMPARE(programs.started[0].program, std::string("/usr/bin/calculator"));
        // After starting the program, the focus goes back to Exit and not to the Calculator button
        // that was clicked.
        QCOMPARE(window->focusWidget(), Button(*window, "exitButton"));
        QTest::mouseClick(Button(*window, "calculatorButton"), Qt::LeftButton);
        QCOMPARE(programs.started.size(), std::size_t{1});  // the one running comes to the front
        window->close();
        desk.SetProgramStarter(nullptr);
    }

    void screenshots() {
        const QString dir = qEnvironmentVariable("QM_SCREENSHOTS_DIR");
        // Without the folder variable the test is skipped, so normal runs write no files.
        if (dir.isEmpty()) QSKIP("QM_SCREENSHOTS_DIR not set");
        QDir().mkpath(dir);
        UiFixture fixture;
        auto& window = qm::ui::OpenFinanceCalculator(fixture.app().context(), &fixture.mainScreen());
        // The short wait lets the window paint before it is grabbed.
        QTest::qWait(50);
        QVERIFY(window.grab().save(dir + QStringLiteral("/finance-calculator-buttons.png")));
        ScriptMonthlyPaymentWithTable(fixture, "360");
        Button(window, "monthlyPaymentButton")->click();
        QTest::qWait(50);
        QVERIFY(window.grab().save(dir + QStringLiteral("/finance-calculator-amortization.png")));
        window.close();
    }
};

QTEST_MAIN(FinanceCalculatorWindowTest)
#include "finance_calculator_window_test.moc"
