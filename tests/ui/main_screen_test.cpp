// The main screen: its frame (caption, fixed size, sections and commands),
// and its widgets driven: amounts and the period question, the lists, the
// recalculation each change runs, Start Over, Reverse, split custody and the
// data-location recovery.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up/data_location.h"
#include "calc/calculation_pass.h"
#include "support/ui_fixture.h"
#include "ui/main_screen/command_hover.h"
#include "ui/session/twips.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"

using qm::ui::testing::UiFixture;

namespace {

// Scans every descendant of type T in findChildren order and returns the first whose accessible
// name matches exactly. A missing name ends the run through qFatal, so callers never receive null
// and need no check.
template <typename T>
T Find(QWidget& window, const QString& accessibleName) {
    for (T widget : window.findChildren<T>()) {
        if (widget->accessibleName() == accessibleName) return widget;
    }
    // qFatal does not return, so the nullptr after it exists only to satisfy the return type.
    qFatal("no widget named %s", qPrintable(accessibleName));
    return nullptr;
}

// Pairs the fixture with its main screen for one test. The constructor shows and activates the
// window and waits until it is active, then zeroes the recalculation counters. Any pass or refresh
// caused by showing or activation is therefore excluded, and passes() and refreshes() count only
// what the test body does afterward.
struct Screen {
    explicit Screen(UiFixture& f) : fixture(f), window(f.mainScreen()) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Resetting after the activation wait matters: a refresh triggered by the window becoming
        // active would otherwise count toward every test's expected totals.
        fixture.app().context().recalculation.ResetCounts();
    }

    // Field and List look up widgets by accessible name through Find, so a misspelled name ends
    // the run. Sections, Periods, Button and Page look up by object name through findChild
    // instead, which yields null when nothing matches.
    QLineEdit* Field(const QString& name) { return Find<QLineEdit*>(window, name); }
    QComboBox* List(const QString& name) { return Find<QComboBox*>(window, name); }
    QListWidget* Sections() { return window.findChild<QListWidget*>(QStringLiteral("sectionsList")); }
    QListWidget* Periods() { return window.findChild<QListWidget*>(QStringLiteral("periodList")); }
    QPushButton* Button(const char* objectName) {
        return window.findChild<QPushButton*>(QString::fromLatin1(objectName));
    }
    // The text of the label that shows the support figure. Tests compare it with CoreDisplayFor or
    // with a literal such as "$50.00".
    QString Support() {
        return window.findChild<QLabel*>(QStringLiteral("supportAmount"))->text();
    }
    // The widget the inputArea stack currently shows. Tests identify the section on screen by this
    // widget's objectName.
    QWidget* Page() { return window.findChild<QStackedWidget*>(QStringLiteral("inputArea"))->currentWidget(); }
    // Both counters belong to the application context, so they reflect every pass and split
    // refresh the screen triggered since the last ResetCounts.
    int passes() { return fixture.app().context().recalculation.passCount(); }
    int refreshes() { return fixture.app().context().recalculation.splitRefreshCount(); }

    // Types into an amount field and leaves it with Tab.
    void Type(const QString& name, const QString& text) {
        // Tab focus followed by selectAll means the typed text replaces the whole content. Empty
        // text is entered as a single Backspace over that selection. The closing Tab is what makes
        // the case take the amount, and for amounts it is also what can open the period question.
        QLineEdit* field = Field(name);
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(field, text);
        }
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // Answers the open period question from the keyboard.
    void Choose(int downPresses) {
        // Requires the period list to be visible and to already hold the focus, as it does after
        // an amount is left. Each Down moves one row from the current one before Return answers.
        // As the tests use it, 0 is Yearly, 1 Monthly, 2 the every-two-weeks rate (×26) and 3 the
        // weekly rate (×52).
        QListWidget* periods = Periods();
        QVERIFY(periods->isVisible());
        QCOMPARE(QApplication::focusWidget(), periods);
        for (int i = 0; i < downPresses; ++i) QTest::keyClick(periods, Qt::Key_Down);
        QTest::keyClick(periods, Qt::Key_Return);
    }
    // Picks the next entry of a list from the keyboard (focus then moves on).
    void PickNext(const QString& name) {
        // Down on a closed combo box steps to the next entry without opening the popup. That step
        // is the change the screen reacts to.
        QComboBox* list = List(name);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
    }

    // A reference, not a copy: every lookup and keystroke goes to the fixture's single main
    // screen.
    UiFixture& fixture;
    qm::ui::MainScreen& window;
};

// Same lookup as Screen::Button, for tests that build no Screen and so neither show and activate
// the window nor reset the counters.
QPushButton* Command(QWidget& window, const char* objectName) {
    return window.findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// What the hover does with the documents ('d') and calculators ('c') lists,
// in order: shown (true) or hidden (false).
void RecordPopupLists(qm::ui::MainScreen& screen, std::vector<std::pair<char, bool>>& changes) {
    // The first hook reports the documents list and the second the calculators list. Each appends
    // its letter and the shown flag in the order the hover changes them. The vector is captured by
    // reference, so it must stay alive while Enter events are sent.
    qm::ui::SetPopupListHooks(screen, {[&changes](bool shown) { changes.push_back({'d', shown}); },
                                       [&changes](bool shown) { changes.push_back({'c', shown}); }});
}

// The pointer coming onto a widget.
void Enter(QWidget* widget) {
    // Local, scene and global positions are all (1,1). sendEvent delivers the event synchronously,
    // so the hover handling has finished when Enter returns.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &event);
}

// The display the core's own pass gives for the case on screen.
std::string CoreDisplayFor(const qm::Session& session) {
    // Only the case record and data path are copied into a fresh Session, and the pass runs on
    // that copy. The screen's session is left untouched, and the returned text is the reference
    // the support label must match.
    qm::Session copy;
    copy.caseRecord = session.caseRecord;
    copy.dataPath = session.dataPath;
    qm::RunCalculationPass(copy);
    return copy.display.supportAmountText;
}

}  // namespace

// Every slot builds its own UiFixture, so no case, dialog answer or counter carries over from one
// test to the next.
class MainScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Equal minimum and maximum sizes mean the window cannot be resized. The size itself is given
    // in twips and converted by TwipsSize for this window.
    void captionAndFixedSize() {
        UiFixture fixture;
        auto& window = fixture.mainScreen();
        QCOMPARE(window.windowTitle(), QStringLiteral("QUILLMARK 2004 - MAIN SCREEN - BRACKWELL"));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.size(), qm::ui::TwipsSize(9780, 7230, &window));
    }

    // At least 14 buttons must exist. Each must carry an accessible name, and a failure names the
    // button by its caption.
    void everyCommandHasAnAccessibleName() {
        UiFixture fixture;
        const auto buttons = fixture.mainScreen().findChildren<QPushButton*>();
        QVERIFY(buttons.size() >= 14);
        for (const QPushButton* button : buttons) QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->text()));
    }

    // Traces one hover path. At rest, exit and forms-print are bold and find is not. Entering find
    // makes it bold and hides the documents list. Entering calculator clears find's bold and shows
    // the calculators list. Entering forms-print shows the documents list. Entering the input area
    // unbolds about, keeps exit bold, and hides both lists, documents first.
    void commandHoverMakesTheCaptionBold() {
        UiFixture fixture;
        fixture.mainScreen().show();
        std::vector<std::pair<char, bool>> popups;
        RecordPopupLists(fixture.mainScreen(), popups);
        QPushButton* find = Command(fixture.mainScreen(), "findButton");
        QPushButton* about = Command(fixture.mainScreen(), "aboutButton");
        QPushButton* exit = Command(fixture.mainScreen(), "exitButton");
        QPushButton* forms = Command(fixture.mainScreen(), "formsPrintButton");
        // Exit and forms-print start bold before any hover, which separates their steady bold from
        // the hover bold that find gains.
        QVERIFY(!find->font().bold() && exit->font().bold() && forms->font().bold());
        Enter(find);
        QVERIFY(find->font().bold() && !about->font().bold() && exit->font().bold());
        QCOMPARE(popups, (std::vector<std::pair<char, bool>>{{'d', false}}));
        popups.clear();
        Enter(Command(fixture.mainScreen(), "calculatorButton"));
        QVERIFY(!find->font().bold());
        QCOMPARE(popups, (std::vector<std::pair<char, bool>>{{'c', true}}));
        popups.clear();
        Enter(forms);
        QCOMPARE(popups, (std::vector<std::pair<char, bool>>{{'d', true}}));
        popups.clear();
        Enter(about);  // neither list changes
        QVERIFY(about->font().bold());
        QVERIFY(popups.empty());
        Enter(fixture.mainScreen().findChild<QWidget*>(QStringLiteral("inputArea")));
        QVERIFY(!about->font().bold() && exit->font().bold());
        // Leaving for the input area reports both lists, and the order is part of the contract:
        // documents first, then calculators.
        QCOMPARE(popups, (std::vector<std::pair<char, bool>>{{'d', false}, {'c', false}}));
    }

    // Each real button's caption meets the hover rules: a caption changed on
    // the screen but not in the rules would lose its pop-up list.
    void everyCommandButtonMeetsTheHoverRules() {
        // Every one of the 14 buttons in the command column is entered in turn, with the record
        // cleared before each. Only forms-print may show the documents list and only calculator
        // the calculators list. Client files and client info must hide both lists, in that order.
        UiFixture fixture;
        fixture.mainScreen().show();
        std::vector<std::pair<char, bool>> popups;
        RecordPopupLists(fixture.mainScreen(), popups);
        const auto buttons = fixture.mainScreen().findChild<QWidget*>(QStringLiteral("commandColumn"))
                                 ->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 14);
        for (QPushButton* button : buttons) {
            const QString name = button->objectName();
            QVERIFY2(!button->text().isEmpty(), qPrintable(name));
            popups.clear();
            Enter(button);
            const auto shows = [&](char list) {
                // Class template argument deduction makes std::pair(list, true) a pair<char,
                // bool>, the same element type the record holds, so std::find compares like with
                // like.
                return std::find(popups.begin(), popups.end(), std::pair(list, true)) != popups.end();
            };
            QCOMPARE(shows('d'), name == QStringLiteral("formsPrintButton"));
            QCOMPARE(shows('c'), name == QStringLiteral("calculatorButton"));
            if (name == QStringLiteral("clientFilesButton") || name == QStringLiteral("clientInfoButton")) {
                QCOMPARE(popups, (std::vector<std::pair<char, bool>>{{'d', false}, {'c', false}}));
            }
        }
        // After leaving for the input area, the only bold captions left are exit and forms-print,
        // the same two that were bold at rest.
        Enter(fixture.mainScreen().findChild<QWidget*>(QStringLiteral("inputArea")));
        for (const QPushButton* button : buttons) {
            const QString name = button->objectName();
            QCOMPARE(button->font().bold(), name == QStringLiteral("exitButton") || name == QStringLiteral("formsPrintButton"));
        }
    }

    // Typing 2500 and pressing Tab shows "2500.00" but runs no pass, because the period question
    // is still open. Answering Monthly stores 2500 × 12 = 30000.00 as text in the noncustodial
    // wage, and only then do one pass and one split refresh run.
    void monthlyWageIsStoredAnnualAndRecalculated() {
        UiFixture fixture;
        Screen screen(fixture);
        screen.window.ShowSection(2);
        screen.Type(QStringLiteral("Wage Income noncustodial"), QStringLiteral("2500"));
        QCOMPARE(screen.Field(QStringLiteral("Wage Income noncustodial"))->text(), QStringLiteral("2500.00"));
        QCOMPARE(screen.passes(), 0);
        screen.Choose(1);  // "Monthly"
        QCOMPARE(screen.Field(QStringLiteral("Wage Income noncustodial"))->text(), QStringLiteral("30000.00"));
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::NC).wageIncome, std::string("30000.00"));
        QCOMPARE(screen.passes(), 1);
        QCOMPARE(screen.refreshes(), 1);
        const QString expected = QString::fromStdString(CoreDisplayFor(fixture.session()));
        // "$50.00" is the figure other tests see on a case with no income. Ruling it out shows the
        // wage actually moved the result rather than matching by chance.
        QVERIFY(expected != QStringLiteral("$50.00"));
        QCOMPARE(screen.Support(), expected);
        // A screen reader reads the figure itself.
        QCOMPARE(screen.window.findChild<QLabel*>(QStringLiteral("supportAmount"))->accessibleName(), expected);
        // Once answered, the period list is gone, and the fixture records no unanswered dialog.
        QVERIFY(!screen.Periods()->isVisible());
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    // Each row names a trigger, the switch case below that performs it, and the exact pass and
    // refresh counts it must cause. For example, the other-income flag (5) runs a pass with no
    // refresh. Activation (6, 7) runs a refresh with no pass, and only when split custody is on.
    void eachChangeRunsExactlyItsPasses_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("count list left") << 0 << 1 << 1;
        QTest::newRow("choice list left without a change") << 1 << 1 << 1;
        QTest::newRow("amount emptied") << 2 << 1 << 1;
        QTest::newRow("amount left unchanged") << 3 << 0 << 0;
        QTest::newRow("period chosen") << 4 << 1 << 1;
        QTest::newRow("other-income flag") << 5 << 1 << 0;
        QTest::newRow("screen active again, split custody on") << 6 << 0 << 1;
        QTest::newRow("screen active again, split custody off") << 7 << 0 << 0;
        QTest::newRow("name typed") << 8 << 0 << 0;
        QTest::newRow("description typed") << 9 << 0 << 0;
        QTest::newRow("case shown again") << 10 << 0 << 0;
        QTest::newRow("section chosen") << 11 << 0 << 0;
    }

    void eachChangeRunsExactlyItsPasses() {
        QFETCH(int, trigger);
        QFETCH(int, passes);
        QFETCH(int, refreshes);
        UiFixture fixture;
        // The custodial wage is set to "24000.00" before the case is shown, so retyping 24000 in
        // trigger 3 leaves the stored amount unchanged.
        qm::CaseRecord& c = fixture.session().caseRecord;
        c.parent(qm::Party::C).wageIncome = "24000.00";
        // Only trigger 6 turns split custody on, with mode 2 and one child with each parent.
        // Trigger 7 then repeats the same activation with split custody off.
        if (trigger == 6) {
            c.split.splitMode = 2;
            c.split.childrenWithCustodialParent = "1";
            c.split.childrenWithNoncustodialParent = "1";
        }
        // ShowCase runs before Screen is built, so any work it causes is wiped by the counter
        // reset in the constructor.
        fixture.mainScreen().ShowCase();
        Screen screen(fixture);
        switch (trigger) {
            case 0:
                screen.window.ShowSection(5);
                // One Down on the closed list stores "1" in the noncustodial tax dependents, and
                // that step alone accounts for the single pass and refresh.
                screen.PickNext(QStringLiteral("Number of Dependent Children noncustodial"));
                QCOMPARE(c.parent(qm::Party::NC).taxDependentChildren, std::string("1"));
                break;
            case 1: {
                screen.window.ShowSection(4);
                QComboBox* list = screen.List(QStringLiteral("Qualified Additional Dependents custodial"));
                // Focus enters the list and then moves to the sections list with no entry changed.
                // Leaving a choice list still costs one pass and one refresh.
                list->setFocus(Qt::TabFocusReason);
                screen.Sections()->setFocus(Qt::TabFocusReason);
                break;
            }
            case 2:
                screen.window.ShowSection(2);
                // Emptying the amount stores an empty string and asks no period, yet it still
                // counts as a change.
                screen.Type(QStringLiteral("Wage Income custodial"), QString());
                QCOMPARE(c.parent(qm::Party::C).wageIncome, std::string());
                QVERIFY(!screen.Periods()->isVisible());
                break;
            case 3:
                screen.window.ShowSection(2);
                // The same amount as stored, so leaving the field triggers nothing and no period
                // question appears.
                screen.Type(QStringLiteral("Wage Income custodial"), QStringLiteral("24000"));
                QVERIFY(!screen.Periods()->isVisible());
                break;
            case 4:
                screen.window.ShowSection(2);
                screen.Type(QStringLiteral("Interest custodial"), QStringLiteral("50"));
                // Choose(0) answers Yearly, and the single pass runs only at that answer.
                screen.Choose(0);
                break;
            case 5:
                screen.window.ShowSection(2);
                // A click on the EIC checkbox sets countsForEic on the first noncustodial
                // other-income entry.
                QTest::mouseClick(Find<QCheckBox*>(screen.window, QStringLiteral("EIC 1 noncustodial")),
                                  Qt::LeftButton);
                QVERIFY(c.parent(qm::Party::NC).otherIncome[0].countsForEic);
                break;
            case 6:
            case 7:
                // Calls BecameActiveAgain directly, without a real window activation, so the
                // result does not depend on window-manager timing.
                screen.window.BecameActiveAgain();
                break;
            case 8:
                screen.window.ShowSection(1);
                screen.Field(QStringLiteral("Custodial Parent Name"))->setFocus(Qt::TabFocusReason);
                // Typed names are stored when the field is left with Tab, and they run neither a
                // pass nor a refresh.
                QTest::keyClicks(screen.Field(QStringLiteral("Custodial Parent Name")), QStringLiteral("Ann"));
                QTest::keyClick(screen.Field(QStringLiteral("Custodial Parent Name")), Qt::Key_Tab);
                QCOMPARE(c.parent(qm::Party::C).name, std::string("Ann"));
                break;
            case 9: {
                screen.window.ShowSection(3);
                QLineEdit* description = screen.Field(QStringLiteral("Describe Income 2 custodial"));
                description->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(description, QStringLiteral("Rent"));
                // Return in a description field keeps the focus there and puts the cursor back at
                // 0. Amount fields behave differently: Return sends the focus to the sections
                // list. "Income 2" is stored at index 1 of otherIncome.
                QTest::keyClick(description, Qt::Key_Return);
                QCOMPARE(description->cursorPosition(), 0);
                QCOMPARE(QApplication::focusWidget(), description);
                QCOMPARE(c.parent(qm::Party::C).otherIncome[1].description, std::string("Rent"));
                break;
            }
            case 10:
                // Editing the record directly and then calling ShowCase displays the changes
                // without any recalculation.
                c.parent(qm::Party::NC).otherIncome[0].countsForEic = true;
                c.childrenForSupport = "3";
                screen.window.ShowCase();
                break;
            case 11:
                // Shows entries 0 through 7 in turn. Switching sections alone never recalculates.
                for (int entry = 0; entry <= 7; ++entry) screen.window.ShowSection(entry);
                break;
        }
        QCOMPARE(screen.passes(), passes);
        QCOMPARE(screen.refreshes(), refreshes);
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    // The screen by keyboard alone: Enter goes back to the sections list
    // (the name fields keep it), the list steps by page and to its ends,
    // Tab from it reaches the first field of the section shown, and a
    // closed count list stepped with Down keeps the focus and recalculates.
    void keyboardOnly() {
        // The sections list is looked up once, and focused() reads the live focus widget after
        // each key.
        UiFixture fixture;
        Screen screen(fixture);
        QListWidget* sections = screen.Sections();
        const auto focused = [] { return QApplication::focusWidget(); };

        screen.window.ShowSection(2);
        screen.Field(QStringLiteral("Wage Income custodial"))->setFocus(Qt::TabFocusReason);
        // Return in an amount field moves the focus to the sections list. The two name fields
        // instead pass the focus to each other, both with Return and with the keypad Enter.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), sections);
        screen.window.ShowSection(1);
        screen.Field(QStringLiteral("Non Custodial Parent Name"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), screen.Field(QStringLiteral("Custodial Parent Name")));
        QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(focused(), screen.Field(QStringLiteral("Non Custodial Parent Name")));

        // Tab from the list: the section's first field, not the links under the list.
        sections->setFocus(Qt::TabFocusReason);
        // Section 1 is on screen, so Tab lands on its first field, the noncustodial name.
        QTest::keyClick(sections, Qt::Key_Tab);
        QCOMPARE(focused(), screen.Field(QStringLiteral("Non Custodial Parent Name")));
        sections->setFocus(Qt::TabFocusReason);
        // Six Downs from row 1 reach row 7 (1 + 6). Tab from there lands on a combo box inside
        // that page.
        for (int i = 0; i < 6; ++i) QTest::keyClick(sections, Qt::Key_Down);
        QCOMPARE(sections->currentRow(), 7);
        QTest::keyClick(sections, Qt::Key_Tab);
        auto* children = qobject_cast<QComboBox*>(focused());
        QVERIFY(children && screen.Page()->isAncestorOf(children));

        // The counters are zeroed again so that only the two list steps below are counted.
        screen.fixture.app().context().recalculation.ResetCounts();
        const std::string before = fixture.session().caseRecord.childrenForSupport;
        QTest::keyClick(children, Qt::Key_Down);
        QTest::keyClick(children, Qt::Key_Down);
        QCOMPARE(focused(), children);
        // Each Down on the closed list raises childrenForSupport by one and runs one pass, so two
        // steps add 2 and make 2 passes. For instance, "1" becomes "3". The focus never leaves the
        // list.
        QCOMPARE(fixture.session().caseRecord.childrenForSupport, std::to_string(std::stoi(before) + 2));
        QCOMPARE(screen.passes(), 2);
        QCOMPARE(screen.Support().toStdString(), CoreDisplayFor(fixture.session()));

        sections->setFocus(Qt::TabFocusReason);
        // PageUp from row 7 and Home from row 2 both land on row 0.
        QTest::keyClick(sections, Qt::Key_PageUp);
        QCOMPARE(sections->currentRow(), 0);
        QTest::keyClick(sections, Qt::Key_Down);
        QTest::keyClick(sections, Qt::Key_Down);
        QTest::keyClick(sections, Qt::Key_Home);
        QCOMPARE(sections->currentRow(), 0);
        // Every entry is in sight: a page down, as End, reaches the last
        // entry, the affidavit screen (which puts the list back on its first).
        auto* affidavit = screen.window.findChild<QWidget*>(QStringLiteral("affidavitScreen"));
        // PageDown and End each reach the last entry, which opens the affidavit screen. Before
        // each key, any earlier affidavit screen is hidden and the main screen shown again, so the
        // visibility check applies to the window that key just opened.
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_End}) {
            if (affidavit) affidavit->hide();
            screen.window.show();
            sections->setFocus(Qt::TabFocusReason);
            QTest::keyClick(sections, key);
            affidavit = screen.window.findChild<QWidget*>(QStringLiteral("affidavitScreen"));
            QVERIFY(affidavit && affidavit->isVisible());
        }
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    void periodQuestionHoldsEveryField() {
        UiFixture fixture;
        Screen screen(fixture);
        // Leaving 40 in union dues opens the period question with Yearly preselected. While it is
        // open, every line edit and combo box on the screen is disabled.
        screen.window.ShowSection(6);
        screen.Type(QStringLiteral("Union Dues custodial"), QStringLiteral("40"));
        QVERIFY(screen.Periods()->isVisible());
        QCOMPARE(screen.Periods()->currentItem()->text(), QStringLiteral("Yearly"));
        for (QLineEdit* field : screen.window.findChildren<QLineEdit*>()) {
            QVERIFY2(!field->isEnabled(), qPrintable(field->accessibleName()));
        }
        for (QComboBox* list : screen.window.findChildren<QComboBox*>()) QVERIFY(!list->isEnabled());

        // Every command only gives the focus back to the list.
        QTest::mouseClick(screen.Button("startOverButton"), Qt::LeftButton);
        QTest::mouseClick(screen.Button("reverseButton"), Qt::LeftButton);
        QTest::mouseClick(screen.Button("splitButton"), Qt::LeftButton);
        QVERIFY(fixture.dialogs.shown.empty());
        QCOMPARE(QApplication::focusWidget(), screen.Periods());
        // The commands themselves refuse, not only the input events: a screen
        // reader's press on "IPERS" and direct calls leave the case alone.
        fixture.dialogs.yesNoAnswers = {true};
        // Prepared answers mean that any command which did get through would have replies to
        // consume and could change the case. The comparison with the copy taken before them is
        // therefore meaningful.
        fixture.dialogs.textAnswers = {"30000", "3.70"};
        const qm::CaseRecord before = fixture.session().caseRecord;
        QAccessibleInterface* ipers = QAccessible::queryAccessibleInterface(screen.Button("ipersNoncustodialButton"));
        QVERIFY(ipers && ipers->actionInterface());
        QVERIFY(ipers->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The accessibility press action bypasses mouse events. Together with the four direct Open
        // calls, it must leave no dialog, no other visible top-level window, no pension filled by
        // the helper, and no pass.
        ipers->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300);  // a pressed button reports its click after a moment
        screen.window.OpenIpersCalculator(1);
        screen.window.OpenWageCalculator();
        screen.window.OpenAdditionalCredits();
        screen.window.OpenProgramOverrides();
        QVERIFY(fixture.dialogs.shown.empty());
        QVERIFY(fixture.session().caseRecord == before);
        QVERIFY(!screen.window.editing().pensionFilledByHelper(qm::Party::NC));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(window == &screen.window || !window->isVisible(), qPrintable(window->windowTitle()));
        }
        QCOMPARE(QApplication::focusWidget(), screen.Periods());
        QCOMPARE(screen.passes(), 0);
        // The arrows stop at the first entry.
        QTest::keyClick(screen.Periods(), Qt::Key_Up);
        QCOMPARE(screen.Periods()->currentRow(), 0);
        QTest::keyClick(screen.Periods(), Qt::Key_Down);
        QTest::keyClick(screen.Periods(), Qt::Key_Down);
        QTest::keyClick(screen.Periods(), Qt::Key_Down);
        QTest::keyClick(screen.Periods(), Qt::Key_Down);
        QCOMPARE(screen.Periods()->currentRow(), 3);

        // A click in the sections list answers "Yearly".
        QListWidget* sections = screen.Sections();
        // A click on the sections list answers Yearly even though row 3 is current. The stored
        // amount is therefore 40.00, not a weekly multiple. The period list resets to row 0, every
        // input is enabled again, and exactly one pass runs.
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
                          sections->visualItemRect(sections->item(1)).center());
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::C).unionDues, std::string("40.00"));
        QVERIFY(!screen.Periods()->isVisible());
        QCOMPARE(screen.Periods()->currentRow(), 0);
        for (QLineEdit* field : screen.window.findChildren<QLineEdit*>()) QVERIFY(field->isEnabled());
        for (QComboBox* list : screen.window.findChildren<QComboBox*>()) QVERIFY(list->isEnabled());
        QCOMPARE(screen.passes(), 1);

        // Answered, the same press runs the helper.
        screen.window.ShowSection(6);
        // The same press now opens a dialog. QTRY_VERIFY polls because the pressed button reports
        // its click only after a delay.
        ipers->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!fixture.dialogs.shown.empty());
    }

    // A wage typed beside the open wage calculator is taken as yearly
    // without the question, within the program's limit.
    void wageBesideTheOpenWageCalculatorKeepsTheLimit() {
        UiFixture fixture;
        Screen screen(fixture);
        screen.window.ShowSection(2);
        // The open wage calculator is found as the only other visible top-level window. The main
        // screen is then activated again so the typing below goes to it.
        QTest::mouseClick(screen.Button("wageCalculatorButton"), Qt::LeftButton);
        QWidget* calculator = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &screen.window && window->isVisible()) calculator = window;
        }
        QVERIFY(calculator);
        screen.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        const QString wage = QStringLiteral("Wage Income noncustodial");
        // With the calculator open, no period question appears. 12345678 is over the limit, so a
        // message is shown and both the field and the stored wage become "0.00".
        screen.Type(wage, QStringLiteral("12345678"));
        QVERIFY(!screen.Periods()->isVisible());
        QCOMPARE(fixture.dialogs.messages(), std::vector<std::string>{"Income exceeds program limits"});
        QCOMPARE(screen.Field(wage)->text(), QStringLiteral("0.00"));
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::NC).wageIncome, std::string("0.00"));
        // Within the limit the amount counts at once, as yearly.
        fixture.dialogs.shown.clear();
        // 41000 is taken as yearly at once and stored as "41000.00", with no dialog, and the
        // figure matches the core's own pass.
        screen.Type(wage, QStringLiteral("41000"));
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::NC).wageIncome, std::string("41000.00"));
        QVERIFY(fixture.dialogs.shown.empty());
        QCOMPARE(screen.Support(), QString::fromStdString(CoreDisplayFor(fixture.session())));
    }

    void openedCaseIsShownWithoutAPassOfItsOwn() {
        UiFixture fixture;
        Screen screen(fixture);
        // The counters were zeroed in the Screen constructor before the file opens. Per the test's
        // assertions, zero afterward means the screen ran no pass or refresh of its own while
        // displaying the opened case.
        fixture.app().OpenFileGivenAtStart(UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        // The opening ran its own passes; showing the case ran none.
        QCOMPARE(screen.passes(), 0);
        QCOMPARE(screen.refreshes(), 0);
        // After opening, the sections list sits on row 1, and each field shows exactly the text
        // held in the loaded record.
        QCOMPARE(screen.Sections()->currentRow(), 1);
        const qm::CaseRecord& c = fixture.session().caseRecord;
        QCOMPARE(screen.Field(QStringLiteral("Non Custodial Parent Name"))->text().toStdString(),
                 c.parent(qm::Party::NC).name);
        QCOMPARE(screen.Field(QStringLiteral("Wage Income custodial"))->text().toStdString(),
                 c.parent(qm::Party::C).wageIncome);
        QCOMPARE(screen.List(QStringLiteral("Number of Children for Support"))->currentText().toStdString(),
                 c.childrenForSupport);
        QCOMPARE(screen.Support().toStdString(), CoreDisplayFor(fixture.session()));
        QVERIFY(!c.parent(qm::Party::NC).name.empty());
    }

    void splitCustodyOnAndOff() {
        UiFixture fixture;
        qm::CaseRecord& c = fixture.session().caseRecord;
        c.parent(qm::Party::NC).name = "Dale";
        c.parent(qm::Party::NC).wageIncome = "60000.00";
        c.parent(qm::Party::C).wageIncome = "20000.00";
        c.childrenForSupport = "2";
        fixture.mainScreen().ShowCase();
        Screen screen(fixture);
        // The two text answers supply the children with the noncustodial parent and then the
        // children with the custodial parent, the same order the whole-number test traces.
        fixture.dialogs.textAnswers = {"1", "1"};
        QTest::mouseClick(screen.Button("splitButton"), Qt::LeftButton);
        QVERIFY(c.split.isOn());
        // While split custody is on, the button reads "UNSPLIT", the figure is the split net text,
        // and the payer line names the noncustodial parent from the record.
        QCOMPARE(screen.Button("splitButton")->text(), QStringLiteral("UNSPLIT"));
        QCOMPARE(screen.List(QStringLiteral("Number of Children for Support"))->currentText(), QStringLiteral("1"));
        QCOMPARE(screen.Support().toStdString(), c.split.splitNetSupportText);
        auto* payer = screen.window.findChild<QLabel*>(QStringLiteral("payerLine"));
        QVERIFY(payer->isVisible());
        QCOMPARE(payer->text(), QStringLiteral("Owed by Dale"));
        QCOMPARE(payer->accessibleName(), QStringLiteral("Owed by Dale"));

        // The number of children and the visitation cannot be entered.
        screen.window.ShowSection(7);
        const size_t before = fixture.dialogs.shown.size();
        screen.List(QStringLiteral("Number of Children for Support"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(fixture.dialogs.shown.size(), before + 1);
        QVERIFY(fixture.dialogs.shown.back().text.starts_with("Unable to change when calculating split custody."));
        QCOMPARE(QApplication::focusWidget(), screen.Sections());
        QCOMPARE(screen.Page()->objectName(), QStringLiteral("emptySection"));

        // Back from another window: the refresh, and the long names for the payer.
        c.parent(qm::Party::NC).name.clear();
        screen.window.BecameActiveAgain();
        QCOMPARE(screen.Button("splitButton")->text(), QStringLiteral("UnSplit"));
        QCOMPARE(payer->text(), QStringLiteral("Owed by Noncustodial Parent"));

        // A second click turns split custody off. The caption returns to "Split", the payer line
        // is hidden, and the figure is again the core's normal pass.
        QTest::mouseClick(screen.Button("splitButton"), Qt::LeftButton);
        QVERIFY(!c.split.isOn());
        QCOMPARE(screen.Button("splitButton")->text(), QStringLiteral("Split"));
        QVERIFY(!payer->isVisible());
        QCOMPARE(screen.Support().toStdString(), CoreDisplayFor(fixture.session()));
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    // "2.5" children is refused with a message and asked again: the figure,
    // the file and Worksheet Form 1 all speak of the same whole number.
    void splitCustodyAsksAgainForAWholeNumber() {
        UiFixture fixture;
        qm::CaseRecord& c = fixture.session().caseRecord;
        c.parent(qm::Party::NC).wageIncome = "60000.00";
        c.parent(qm::Party::C).wageIncome = "20000.00";
        fixture.mainScreen().ShowCase();
        Screen screen(fixture);
        // The answers are consumed in this order: 2.5 is refused with a message and the same
        // prompt is shown again, 2 is accepted for the noncustodial parent, then 1.5 is refused
        // and 1 is accepted for the custodial parent. That gives three messages in all, two of
        // them the whole-number text.
        fixture.dialogs.textAnswers = {"2.5", "2", "1.5", "1"};
        QTest::mouseClick(screen.Button("splitButton"), Qt::LeftButton);
        QVERIFY(c.split.isOn());
        const std::string whole = "Please enter the number of children as a whole number (ie 2 and not 2.5).";
        const std::vector<std::string> messages = fixture.dialogs.messages();
        QCOMPARE(messages.size(), std::size_t{3});
        QCOMPARE(messages[0], whole);
        QCOMPARE(messages[1], whole);
        // Dialog 0 is the first prompt, dialog 1 the refusal, and dialog 2 the repeated prompt,
        // which therefore carries the same text as dialog 0.
        QCOMPARE(fixture.dialogs.shown[2].text, fixture.dialogs.shown[0].text);  // asked again
        QCOMPARE(c.split.childrenWithNoncustodialParent, std::string("2"));
        QCOMPARE(c.split.childrenWithCustodialParent, std::string("1"));
        QCOMPARE(screen.Support().toStdString(), c.split.splitNetSupportText);
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    void activeAgainAfterAnotherWindow() {
        UiFixture fixture;
        qm::CaseRecord& c = fixture.session().caseRecord;
        // Split custody is set only in the record, and the window is not shown again, so the
        // refresh below comes from activation alone.
        c.split.splitMode = 2;
        c.split.childrenWithCustodialParent = "1";
        c.split.childrenWithNoncustodialParent = "1";
        Screen screen(fixture);
        QWidget sideWindow;
        sideWindow.show();
        sideWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&sideWindow));
        // Activating another window causes no refresh. Returning to the main screen causes exactly
        // one refresh, no pass, and puts the focus on the sections list.
        QCOMPARE(screen.refreshes(), 0);
        screen.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        QCOMPARE(screen.refreshes(), 1);
        QCOMPARE(screen.passes(), 0);
        QCOMPARE(QApplication::focusWidget(), screen.Sections());
    }

    void splitCancelledStaysOff() {
        UiFixture fixture;
        Screen screen(fixture);
        // An empty second answer cancels, so split custody stays off even though the first answer
        // was accepted.
        fixture.dialogs.textAnswers = {"2", ""};
        QTest::mouseClick(screen.Button("splitButton"), Qt::LeftButton);
        QVERIFY(!fixture.session().caseRecord.split.isOn());
        QCOMPARE(screen.Button("splitButton")->text(), QStringLiteral("Split"));
    }

    void reverseExchangesTheParentsOnScreen() {
        UiFixture fixture;
        qm::CaseRecord& c = fixture.session().caseRecord;
        c.parent(qm::Party::NC).name = "Dale";
        c.parent(qm::Party::C).name = "Anne";
        c.parent(qm::Party::C).childCareExpense = "0.00";
        fixture.mainScreen().ShowCase();
        Screen screen(fixture);
        screen.window.ShowSection(6);
        // The single yes confirms Reverse. The parents' values then trade places on screen, Anne
        // becomes the noncustodial name, and the "0.00" child care moves to the noncustodial
        // column.
        fixture.dialogs.yesNoAnswers = {true};
        QTest::mouseClick(screen.Button("reverseButton"), Qt::LeftButton);
        QCOMPARE(screen.Field(QStringLiteral("Non Custodial Parent Name"))->text(), QStringLiteral("Anne"));
        QCOMPARE(screen.Field(QStringLiteral("Child Care Expenses noncustodial"))->text(), QStringLiteral("0.00"));
        const auto messages = fixture.dialogs.messages();
        QCOMPARE(messages.size(), size_t(2));
        // Even a child care amount of 0.00 produces the warning about the noncustodial parent
        // claiming child care. A second message, the parent summary, follows it.
        QCOMPARE(messages[0], std::string("The information has been reversed!\n"
                                          "Warning!  The noncustodial parent is now claiming child care expenses!"));
        QVERIFY(messages[1].starts_with("Noncustodial Parent:   Anne  ("));
        // Reverse leaves the section that was shown (row 6, other deductions) on screen.
        QCOMPARE(screen.Sections()->currentRow(), 6);
        QCOMPARE(screen.Page()->objectName(), QStringLiteral("otherDeductionsSection"));
    }

    void startOverResetsTheScreen() {
        UiFixture fixture;
        qm::CaseRecord& c = fixture.session().caseRecord;
        Screen screen(fixture);
        screen.window.ShowSection(2);
        // Sets an amount and a visitation band first. Choosing the next band disables Split, which
        // gives Start Over something to restore.
        screen.Type(QStringLiteral("Wage Income noncustodial"), QStringLiteral("50000"));
        screen.Choose(0);
        screen.window.ShowSection(7);
        screen.PickNext(QStringLiteral("Non-custodial court ordered visitation days per year will be:"));
        QVERIFY(!screen.Button("splitButton")->isEnabled());

        // Answering no leaves the case as it was.
        fixture.dialogs.yesNoAnswers = {false};
        QTest::mouseClick(screen.Button("startOverButton"), Qt::LeftButton);
        QCOMPARE(c.parent(qm::Party::NC).wageIncome, std::string("50000.00"));

        // Answering yes clears the fields and the band, re-enables Split and Reverse, shows
        // "$50.00", and returns the sections list to row 0.
        fixture.dialogs.yesNoAnswers = {true};
        QTest::mouseClick(screen.Button("startOverButton"), Qt::LeftButton);
        QCOMPARE(fixture.dialogs.shown.back().title, std::string("CLEARING ALL INFORMATION!"));
        QCOMPARE(screen.Field(QStringLiteral("Wage Income noncustodial"))->text(), QString());
        QCOMPARE(screen.List(QStringLiteral("Non-custodial court ordered visitation days per year will be:"))->currentText(),
                 QStringLiteral("0 to 127"));
        QVERIFY(screen.Button("splitButton")->isEnabled());
        QVERIFY(screen.Button("reverseButton")->isEnabled());
        QCOMPARE(screen.Support(), QStringLiteral("$50.00"));
        QCOMPARE(screen.Sections()->currentRow(), 0);
    }

    void missingTableStartsTheRecovery() {
        // Built with false, unlike the other tests. With a noncustodial wage set, the pass below
        // cannot complete until the recovery supplies a data folder.
        UiFixture fixture(false);
        // With incomes the pass needs its tables.
        fixture.session().caseRecord.parent(qm::Party::NC).wageIncome = "40000.00";
        fixture.mainScreen().ShowCase();
        Screen screen(fixture);
        fixture.dialogs.yesNoAnswers = {true};
        // Yes to the first question, then the shipped data folder as the typed path.
        fixture.dialogs.textAnswers = {QM_SHIPPED_DATA_DIR};
        screen.window.ShowSection(7);
        screen.PickNext(QStringLiteral("Number of Children for Support"));
        QVERIFY(!fixture.dialogs.shown.empty());
        QCOMPARE(fixture.dialogs.shown.front().text, std::string(qm::kNetworkQuestion));
        QCOMPARE(fixture.session().dataPath, std::string(QM_SHIPPED_DATA_DIR));
        // The chosen folder is written to the configuration folder's path file, followed by CR LF.
        QFile pathFile(QDir(QString::fromStdString(fixture.configFolder())).filePath(QStringLiteral("wqmknet04.dat")));
        QVERIFY(pathFile.open(QIODevice::ReadOnly));
        QCOMPARE(pathFile.readAll(), QByteArray(QM_SHIPPED_DATA_DIR "\r\n"));
        QVERIFY(screen.Support().isEmpty());  // the failed pass is not repeated

        // The next change computes with the new folder.
        screen.PickNext(QStringLiteral("Number of Children for Support"));
        QVERIFY(!screen.Support().isEmpty());
        QCOMPARE(screen.Support().toStdString(), CoreDisplayFor(fixture.session()));
        QVERIFY(fixture.dialogs.unanswered.empty());
    }

    void cancelledRecoveryLeavesTheDisplayEmpty() {
        UiFixture fixture(false);
        fixture.session().caseRecord.parent(qm::Party::NC).wageIncome = "40000.00";
        fixture.mainScreen().ShowCase();
        Screen screen(fixture);
        // Refusing and giving an empty path ends the recovery. The last message is the
        // critical-files text, and the display stays empty.
        fixture.dialogs.yesNoAnswers = {false};
        fixture.dialogs.textAnswers = {""};
        screen.window.ShowSection(7);
        screen.PickNext(QStringLiteral("Number of Children for Support"));
        QVERIFY(screen.Support().isEmpty());
        QCOMPARE(fixture.dialogs.messages().back(), std::string(qm::kCriticalFilesMissingMessage));
    }

    void amountKeysAndPaste() {
        UiFixture fixture;
        Screen screen(fixture);
        screen.window.ShowSection(2);
        QLineEdit* interest = screen.Field(QStringLiteral("Interest custodial"));
        interest->setFocus(Qt::TabFocusReason);
        // The second point, the letter and the minus are dropped as they are typed, so "12.5.a-3"
        // becomes "12.53".
        QTest::keyClicks(interest, QStringLiteral("12.5.a-3"));
        QCOMPARE(interest->text(), QStringLiteral("12.53"));
        // The case takes the amount when the field is left.
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::C).interestIncome, std::string());
        QTest::keyClick(interest, Qt::Key_Tab);
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::C).interestIncome, std::string("12.53"));
        screen.Choose(0);

        QLineEdit* wage = screen.Field(QStringLiteral("Wage Income noncustodial"));
        wage->setFocus(Qt::TabFocusReason);
        // Only eight digits are kept before the point, so the ninth is dropped. ".99" is still
        // accepted after them.
        QTest::keyClicks(wage, QStringLiteral("123456789"));
        QCOMPARE(wage->text(), QStringLiteral("12345678"));
        QTest::keyClicks(wage, QStringLiteral(".99"));
        QCOMPARE(wage->text(), QStringLiteral("12345678.99"));

        QLineEdit* custodialWage = screen.Field(QStringLiteral("Wage Income custodial"));
        custodialWage->setFocus(Qt::TabFocusReason);
        // Leaving the noncustodial wage by focusing the custodial wage opens that wage's period
        // question, which takes the focus.
        QCOMPARE(QApplication::focusWidget(), screen.Periods());  // the wage asked its period
        // 12345678.99 answered as yearly is over the limit, so the wage resets to "0.00" and the
        // limit message follows.
        screen.Choose(0);  // above the limit
        QCOMPARE(wage->text(), QStringLiteral("0.00"));
        QCOMPARE(fixture.dialogs.messages().back(), std::string("Income exceeds program limits"));

        custodialWage->setFocus(Qt::TabFocusReason);
        // Of the eleven digits typed here, the field keeps "1234567890".
        QTest::keyClicks(custodialWage, QStringLiteral("12345678901"));
        QCOMPARE(custodialWage->text(), QStringLiteral("1234567890"));
        custodialWage->selectAll();
        // A paste replaces the selection with only its digits and point, so "$1,234.50 a month"
        // becomes "1234.50". A clipboard with no digits leaves the text as it was.
        QApplication::clipboard()->setText(QStringLiteral("$1,234.50 a month"));
        QTest::keySequence(custodialWage, QKeySequence::Paste);
        QCOMPARE(custodialWage->text(), QStringLiteral("1234.50"));
        QApplication::clipboard()->setText(QStringLiteral("letters only"));
        QTest::keySequence(custodialWage, QKeySequence::Paste);
        QCOMPARE(custodialWage->text(), QStringLiteral("1234.50"));
        QTest::keyClick(custodialWage, Qt::Key_Tab);
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::C).wageIncome, std::string("1234.50"));
    }

    // The edge cases of the main screen, one row each.
    void edgeCases_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // Traced rows: 1200 monthly is 1200 × 12 = 14400.00, 1000 on row 2 is 1000 × 26 =
        // 26000.00, and 200000 weekly is 200000 × 52 = 10400000, over the limit, so 0.00 with the
        // message. 500 monthly is 6000.00 with the spousal-support notice, and 12.5 yearly stays
        // 12.50.
        QTest::newRow("monthly 1200") << "Medical Insurance noncustodial" << "1200" << 1 << "14400.00" << "";
        QTest::newRow("biweekly") << "Self Employment custodial" << "1000" << 2 << "26000.00" << "";
        QTest::newRow("weekly above the limit") << "Alimony custodial" << "200000" << 3 << "0.00"
                                                << "Income exceeds program limits";
        QTest::newRow("spousal support notice")
            << "Spousal Support, Prior Order noncustodial" << "500" << 1 << "6000.00"
            << QString::fromLatin1(qm::kSpousalSupportNotice);
        QTest::newRow("yearly kept") << "Union Dues noncustodial" << "12.5" << 0 << "12.50" << "";
    }

    void edgeCases() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, period);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        UiFixture fixture;
        Screen screen(fixture);
        // Self-employment and alimony fields are on section 2. Every other field in the table is
        // on section 6.
        screen.window.ShowSection(field.startsWith(QStringLiteral("Self")) || field.startsWith(QStringLiteral("Alimony")) ? 2 : 6);
        screen.Type(field, typed);
        screen.Choose(period);
        QCOMPARE(screen.Field(field)->text(), stored);
        // Each row, whatever its period, runs exactly one pass. The last message shown, or none,
        // must equal the row's message.
        QCOMPARE(screen.passes(), 1);
        const auto messages = fixture.dialogs.messages();
        QCOMPARE(messages.empty() ? QString() : QString::fromStdString(messages.back()), message);
    }

    void childCareCountFollowsTheExpense() {
        UiFixture fixture;
        Screen screen(fixture);
        screen.window.ShowSection(6);
        QComboBox* count = screen.List(QStringLiteral("Number of Children in Childcare custodial"));
        // Leaving a child care expense sets the custodial childcare count to 1 before the period
        // is answered. Emptying the expense sets it back to "0" on screen and in the record.
        screen.Type(QStringLiteral("Child Care Expenses custodial"), QStringLiteral("3000"));
        QCOMPARE(count->currentText(), QStringLiteral("1"));
        screen.Choose(0);
        screen.Type(QStringLiteral("Child Care Expenses custodial"), QString());
        QCOMPARE(count->currentText(), QStringLiteral("0"));
        QCOMPARE(fixture.session().caseRecord.parent(qm::Party::C).childrenInChildCare, std::string("0"));
    }

    void visitationBandControlsSplitAndReverse() {
        UiFixture fixture;
        Screen screen(fixture);
        screen.window.ShowSection(7);
        const QString band = QStringLiteral("Non-custodial court ordered visitation days per year will be:");
        QComboBox* list = screen.List(band);
        list->setFocus(Qt::TabFocusReason);
        // The last band disables both Split and Reverse. The first band, reached with Home,
        // enables them again.
        QTest::keyClick(list, Qt::Key_End);  // "167 and more"
        QCOMPARE(list->currentText(), QStringLiteral("167 and more"));
        QVERIFY(!screen.Button("splitButton")->isEnabled());
        QVERIFY(!screen.Button("reverseButton")->isEnabled());
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Home);
        QVERIFY(screen.Button("splitButton")->isEnabled());
        QVERIFY(screen.Button("reverseButton")->isEnabled());
        // Typing into a list does nothing.
        list->setFocus(Qt::TabFocusReason);
        // A typed "1" does not select by text, so the band stays on "0 to 127".
        QTest::keyClicks(list, QStringLiteral("1"));
        QCOMPARE(list->currentText(), QStringLiteral("0 to 127"));
    }

    void sectionsListEntries() {
        UiFixture fixture;
        Screen screen(fixture);
        QListWidget* list = screen.Sections();
        // There are 13 entries. Entries 0 through 9 map to the pages listed, where entries 2 and 3
        // share the income page and entries 8 and 9 both show the empty page.
        QCOMPARE(list->count(), 13);
        QCOMPARE(list->item(0)->text(), QStringLiteral("CHILD SUPPORT INFORMATION"));
        QCOMPARE(list->item(12)->text(), QStringLiteral("AFFIDAVIT OF FINANCIAL STATUS"));
        QCOMPARE(screen.Page()->objectName(), QStringLiteral("welcomeSection"));
        const QString pages[] = {"welcomeSection", "parentNamesSection", "incomeSection", "incomeSection",
                                 "dependentsSection", "taxInformationSection", "otherDeductionsSection",
                                 "supportChildrenSection", "emptySection", "emptySection"};
        for (int entry = 0; entry < 10; ++entry) {
            screen.window.ShowSection(entry);
            QCOMPARE(screen.Page()->objectName(), pages[entry]);
        }
        // Typing into the list does nothing; the arrows move.
        screen.window.ShowSection(1);
        screen.Sections()->setFocus(Qt::TabFocusReason);
        // Typing a letter does not jump by keyboard search, so row 1 stays current. Down moves to
        // row 2, which shows the income page.
        QTest::keyClicks(screen.Sections(), QStringLiteral("C"));
        QCOMPARE(screen.Sections()->currentRow(), 1);
        QTest::keyClick(screen.Sections(), Qt::Key_Down);
        QCOMPARE(screen.Page()->objectName(), QStringLiteral("incomeSection"));
    }

    void headingsAndCaptionsSpeak() {
        UiFixture fixture;
        fixture.session().caseRecord.parent(qm::Party::NC).name = "Dale";
        Screen screen(fixture);
        screen.window.ShowSection(2);
        // Clicking the "NON-CUSTODIAL PARENT" heading shows a single parent summary in total,
        // starting with the name from the record.
        for (QLabel* label : screen.window.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("NON-CUSTODIAL PARENT")) QTest::mouseClick(label, Qt::LeftButton);
        }
        QCOMPARE(fixture.dialogs.shown.size(), size_t(1));
        QVERIFY(fixture.dialogs.shown[0].text.starts_with("Noncustodial Parent:   Dale  (Petitioner)"));
        // Clicking the caption of the support figure explains the figure and leaves it at
        // "$50.00".
        QTest::mouseClick(screen.window.findChild<QLabel*>(QStringLiteral("supportAmountCaption")), Qt::LeftButton);
        QVERIFY(fixture.dialogs.shown.back().text.starts_with("The Monthly Child Support Amount is displayed here."));
        QCOMPARE(screen.Support(), QStringLiteral("$50.00"));
    }

    void everyInputIsNamed() {
        UiFixture fixture;
        QStringList names;
        QWidget* area = fixture.mainScreen().findChild<QWidget*>(QStringLiteral("inputArea"));
        for (QWidget* input : area->findChildren<QWidget*>()) {
            // Only line edits, combo boxes, checkboxes and buttons inside the input area are
            // checked.
            if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input) &&
                !qobject_cast<QCheckBox*>(input) && !qobject_cast<QPushButton*>(input)) {
                continue;
            }
            // A line edit whose parent is a combo box is skipped, since its accessible name is not
            // checked here.
            if (qobject_cast<QLineEdit*>(input) && qobject_cast<QComboBox*>(input->parentWidget())) continue;
            QVERIFY2(!input->accessibleName().isEmpty(), input->metaObject()->className());
            names << input->accessibleName();
        }
        QVERIFY(names.contains(QStringLiteral("Wage Income noncustodial")));
        QVERIFY(names.contains(QStringLiteral("Tax Filing Status custodial")));
        QVERIFY(names.contains(QStringLiteral("FICA 2 custodial")));
        // Removing duplicates must not shrink the list, so no two inputs share an accessible name.
        const int all = names.size();
        names.removeDuplicates();
        QCOMPARE(names.size(), all);
    }

    // Pictures of every section: QM_SCREENSHOT_DIR=<folder> ui_main_screen_test screenshots
    void screenshots() {
        // Runs only when QM_SCREENSHOT_DIR is set, and saves its pictures into that folder.
        const QByteArray folder = qgetenv("QM_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("QM_SCREENSHOT_DIR not set");
        UiFixture fixture;
        Screen screen(fixture);
        fixture.app().OpenFileGivenAtStart(UiFixture::SourcePath("examples/hartley-two-children.qmk"));
        // Index 3 is null because entries 2 and 3 show the same income page, so entry 3 is
        // skipped.
        const char* names[] = {"welcome", "names", "income", nullptr, "dependents", "tax", "deductions", "children"};
        for (int entry = 0; entry < 8; ++entry) {
            if (!names[entry]) continue;
            screen.window.ShowSection(entry);
            QApplication::processEvents();
            QVERIFY(screen.window.grab().save(QDir(QString::fromLocal8Bit(folder))
                                                  .filePath(QStringLiteral("main-%1.png").arg(QString::fromLatin1(names[entry])))));
        }
        screen.window.ShowSection(2);
        // The period question is captured while open, then answered as Yearly. Split custody is
        // then turned on with one child each so that section 1 is captured with the split display.
        screen.Type(QStringLiteral("Interest noncustodial"), QStringLiteral("100"));
        QApplication::processEvents();
        QVERIFY(screen.window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("main-period.png"))));
        screen.Choose(0);
        fixture.dialogs.textAnswers = {"1", "1"};
        QTest::mouseClick(screen.Button("splitButton"), Qt::LeftButton);
        screen.window.ShowSection(1);
        QApplication::processEvents();
        QVERIFY(screen.window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("main-split.png"))));
    }
};

// QTEST_MAIN supplies the QApplication and main() that run every private slot. The moc include is
// needed because MainScreenTest declares Q_OBJECT in this source file.
QTEST_MAIN(MainScreenTest)
#include "main_screen_test.moc"
