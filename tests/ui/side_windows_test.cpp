// The Program Overrides and Additional Tax Credits & Surcharges windows, the
// wage calculator and the IPERS helper, driven through their widgets. Each
// change event is checked for exactly the passes it runs.
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/file_panel/client_file_save.h"
#include "app/outside_programs/outside_programs.h"
#include "app/side_windows/side_window_texts.h"
#include "support/fake_program_starter.h"
#include "support/text_fit.h"
#include "support/ui_fixture.h"
#include "ui/documents/documents_desk.h"
#include "ui/side_windows/additional_credits_window.h"
#include "ui/session/case_controller.h"
#include "ui/file_panel/file_panel.h"
#include "ui/side_windows/program_overrides_window.h"
#include "ui/side_windows/side_windows.h"
#include "ui/calculators/wage_calculator_window.h"

using qm::Party;
using qm::ui::testing::UiFixture;
using namespace qm::ui;

namespace {

// Shows a window and gives it the activation, so focus changes are real.
void Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Moves focus out of the field the way a user would. It focuses the field with a tab reason, waits
// until the focus has really arrived, then presses Tab so the field's focus-out handling runs. The
// tests treat that focus-out as the moment an entry is committed.
void Leave(QLineEdit* field) {
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Tab);
}

// Snapshot of the two recalculation counters: full calculation passes and split custody refreshes.
// The tests read them together after one action.
struct Counts {
    int passes;
    int refreshes;
};
// Reads both counters from the application's recalculation context. ResetCounts must come first so
// the numbers belong to the action under test alone.
Counts CountsOf(UiFixture& f) {
    return {f.app().context().recalculation.passCount(), f.app().context().recalculation.splitRefreshCount()};
}
void ResetCounts(UiFixture& f) { f.app().context().recalculation.ResetCounts(); }

// Returns the first descendant label whose text matches exactly, or nullptr when none does, so a
// test can QVERIFY the result before clicking it.
QLabel* CaptionIn(QWidget& window, const QString& text) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

}  // namespace

// Each slot builds its own UiFixture, so each starts with fresh counters and dialogs. Yes/no and
// text answers are queued in f.dialogs before the action that asks, and several tests end by
// checking that unanswered is empty.
class SideWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // A zero override is a real value, not an absent one. With wages of 40000 the computed federal
    // tax is positive, so a federal tax of 0 after leaving the field shows the override took hold.
    // Emptying the field must bring the computed tax back.
    void overrideZeroFederalTaxTakesEffectAtOnce() {
        UiFixture f;
        f.session().caseRecord.parents[0].wageIncome = "40000.00";
        f.mainScreen().OpenProgramOverrides();
        auto& window = ProgramOverridesOf(f.mainScreen());
        Activate(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Program Overrides"));
        // The counters are reset after opening and activating the window, so only the edit below
        // is counted.
        ResetCounts(f);

        QLineEdit* federal = window.field(Party::NC, 0);
        QCOMPARE(federal->accessibleName(), QStringLiteral("Federal Tax Override noncustodial"));
        federal->setFocus();
        // The x and the minus are refused as typed, leaving 0. The field is formatted to two
        // decimals only when it is left.
        QTest::keyClicks(federal, "0x-");
        QCOMPARE(federal->text(), QStringLiteral("0"));
        Leave(federal);
        QCOMPARE(federal->text(), QStringLiteral("0.00"));
        // One pass and one refresh come from the single focus-out. Typing the characters
        // recalculated nothing.
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);
        QCOMPARE(double(f.session().results.of(Party::NC).federalTax), 0.0);

        // Emptied: the override goes and the computed tax comes back.
        federal->setFocus();  // leaving the state tax override: its own pass
        QTRY_VERIFY(federal->hasFocus());
        ResetCounts(f);
        // Select all followed by Backspace empties the field in one key press.
        federal->selectAll();
        QTest::keyClick(federal, Qt::Key_Backspace);
        Leave(federal);
        // An emptied field stores the empty string, so the override is gone rather than set to
        // 0.00.
        QCOMPARE(f.session().caseRecord.overrides[0].federalTaxOverride, std::string());
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);
        QVERIFY(double(f.session().results.of(Party::NC).federalTax) > 0.0);
        QVERIFY(f.dialogs.unanswered.empty());
    }

    // Return moves to the next field in the window's own order. Each party has fields 0 to 5 and 6
    // to 9, and the order runs through one party's group, then the other's, and wraps from
    // custodial 9 back to noncustodial 0.
    void enterMovesThroughTheFieldsInTheirOrder() {
        UiFixture f;
        f.mainScreen().OpenProgramOverrides();
        auto& window = ProgramOverridesOf(f.mainScreen());
        Activate(&window);
        // Last tax override of the noncustodial parent -> first of the custodial.
        const struct { Party from; int fromIndex; Party to; int toIndex; } steps[] = {
            {Party::NC, 0, Party::NC, 1}, {Party::NC, 5, Party::C, 0}, {Party::C, 5, Party::NC, 6},
            {Party::NC, 9, Party::C, 6},  {Party::C, 9, Party::NC, 0},
        };
        for (const auto& step : steps) {
            QLineEdit* from = window.field(step.from, step.fromIndex);
            from->setFocus();
            QTRY_VERIFY(from->hasFocus());
            ResetCounts(f);
            // Return leaves the field, which commits it. That is why a pass is counted even though
            // nothing was typed.
            QTest::keyClick(from, Qt::Key_Return);
            QTRY_VERIFY(window.field(step.to, step.toIndex)->hasFocus());
            QCOMPARE(CountsOf(f).passes, 1);  // leaving the field, even unchanged
        }
    }

    // Tab reads each row's pair before the next row: what is typed with
    // Tab between lands in the field beside, as the user sees it.
    void tabGoesAlongTheRows() {
        UiFixture f;
        f.mainScreen().OpenProgramOverrides();
        auto& overrides = ProgramOverridesOf(f.mainScreen());
        Activate(&overrides);
        overrides.field(Party::NC, 0)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), overrides.field(Party::NC, 0));
        // Starting at NC 0, Tab goes to C 0, then NC 1, then C 1. The three amounts land in NC
        // federal, C federal and NC state, and focus ends on C 1.
        for (const char* amount : {"1000", "2000", "300"}) {
            QTest::keyClicks(QApplication::focusWidget(), amount);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const qm::CaseRecord& record = f.session().caseRecord;
        // Each amount was formatted to two decimals when Tab left its field.
        QCOMPARE(record.overridesOf(Party::NC).federalTaxOverride, std::string("1000.00"));
        QCOMPARE(record.overridesOf(Party::C).federalTaxOverride, std::string("2000.00"));
        QCOMPARE(record.overridesOf(Party::NC).stateTaxOverride, std::string("300.00"));
        QCOMPARE(QApplication::focusWidget(), overrides.field(Party::C, 1));
        // Done closes the overrides window before the wage calculator is opened and activated.
        QTest::mouseClick(overrides.findChild<QPushButton*>(QStringLiteral("doneButton")), Qt::LeftButton);

        f.mainScreen().OpenWageCalculator();
        auto& wages = WageCalculatorOf(f.mainScreen());
        Activate(&wages);
        using W = WageCalculatorWindow;
        wages.entry(Party::NC, W::RegularHours)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), wages.entry(Party::NC, W::RegularHours));
        // The wage calculator uses the same row order: NC regular hours, C regular hours, then NC
        // wage.
        for (const char* hours : {"40", "35", "12"}) {
            QTest::keyClicks(QApplication::focusWidget(), hours);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(wages.entry(Party::NC, W::RegularHours)->text(), QStringLiteral("40"));
        QCOMPARE(wages.entry(Party::C, W::RegularHours)->text(), QStringLiteral("35"));
        QCOMPARE(wages.entry(Party::NC, W::Wage)->text(), QStringLiteral("12"));
    }

    // The custodial filing status is set to Joint and a pass is run before the window opens. As a
    // result, the custodial spouse option is enabled from the start while the noncustodial one is
    // disabled.
    void optionsAndClearRunOnlyTheirPasses() {
        UiFixture f;
        f.session().caseRecord.parents[1].filingStatus = "Joint";
        f.app().context().recalculation.Pass();
        f.mainScreen().OpenProgramOverrides();
        auto& window = ProgramOverridesOf(f.mainScreen());
        Activate(&window);
        auto* ncSpouse = window.findChild<QCheckBox*>(QStringLiteral("spouseOption0"));
        auto* cSpouse = window.findChild<QCheckBox*>(QStringLiteral("spouseOption1"));
        QVERIFY(!ncSpouse->isEnabled());
        QVERIFY(cSpouse->isEnabled());

        ResetCounts(f);
        // A check box commits the moment it is clicked, with one pass and one refresh, without
        // waiting for focus to leave.
        QTest::mouseClick(cSpouse, Qt::LeftButton);
        QVERIFY(f.session().caseRecord.overrides[1].includeSpouseExemptionWhenJoint);
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);

        ResetCounts(f);
        auto* keep = window.findChild<QCheckBox*>(QStringLiteral("keepSpousalSupportTaxable"));
        QTest::mouseClick(keep, Qt::LeftButton);
        QVERIFY(f.session().caseRecord.keepSpousalSupportTaxable);
        // The figure follows at once, so the screen never shows a stale one.
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);

        // Overrides written straight into the record are not on screen until ShowValues reloads
        // the fields. Clear must then empty both the record and the fields.
        f.session().caseRecord.overrides[0].ficaOverride = "10.00";
        f.session().caseRecord.overrides[1].childCareNetExpenseOverride = "5.00";
        window.ShowValues();
        ResetCounts(f);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("clearButton")), Qt::LeftButton);
        QCOMPARE(f.session().caseRecord.overrides[0].ficaOverride, std::string());
        QCOMPARE(f.session().caseRecord.overrides[1].childCareNetExpenseOverride, std::string());
        // Clear leaves the spouse exemption option as it was; only the typed overrides are
        // emptied.
        QVERIFY(f.session().caseRecord.overrides[1].includeSpouseExemptionWhenJoint);
        QVERIFY(window.field(Party::NC, 2)->text().isEmpty());
        // Cleared overrides count at once.
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);

        // The explanation goes to f.dialogs as a message. Afterwards focus returns to the first
        // noncustodial field and the window stays open.
        window.findChild<QPushButton*>(QStringLiteral("explanationButton"))->click();
        QCOMPARE(f.dialogs.messages().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(f.dialogs.messages()[0]).startsWith("This allows you to decide"));
        QTRY_VERIFY(window.field(Party::NC, 0)->hasFocus());
        QVERIFY(window.isVisible());  // its own message box does not hide it
    }

    // The case's tax rules: the check box recalculates through the case,
    // the main screen names the law beside the amount, and the choice is
    // the case's: saved and opened with it, kept by Reverse, ended by Start
    // Over.
    void lawRulesOptionRecalculatesAndIsKeptWithTheCase() {
        UiFixture f;
        CaseController& controller = f.app().context().controller;
        // Opens an example case whose custodial additional child tax credit under program rules is
        // 0, as the comparison below requires.
        QVERIFY(controller.OpenFileAt(UiFixture::SourcePath("examples/hartley-two-children.qmk")).opened);
        f.mainScreen().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.mainScreen()));
        f.mainScreen().OpenProgramOverrides();
        auto& window = ProgramOverridesOf(f.mainScreen());
        Activate(&window);
        QCheckBox* box = window.lawRulesOption();
        QCOMPARE(box->accessibleName(), QStringLiteral("Compute taxes by the 2004 law as published"));
        QVERIFY(!box->isChecked());
        // The main screen's amount label and the notice beside it are what the rule switch must
        // change.
        auto* amount = f.mainScreen().findChild<QLabel*>(QStringLiteral("supportAmount"));
        auto* notice = f.mainScreen().findChild<QLabel*>(QStringLiteral("lawRulesNotice"));
        QVERIFY(notice->isHidden());
        // The program-rules figure is kept so it can be compared after switching back.
        const QString programFigure = amount->text();
        const double programCredit = f.session().results.of(Party::C).additionalChildTaxCredit;
        QCOMPARE(programCredit, 0.0);

        ResetCounts(f);
        // One click sets Law2004 on the case and recalculates once. The amount must then differ
        // from the program figure, and QVERIFY2 prints the new figure if it does not.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(f.session().caseRecord.taxRuleSet, qm::TaxRuleSet::Law2004);
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);
        const QString lawFigure = amount->text();
        QVERIFY2(lawFigure != programFigure, qPrintable(lawFigure));
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->text(), QString::fromUtf8(qm::kLawRulesNotice));
        // Both texts show whole where they stand.
        QVERIFY2(qm::ui::testing::TextCut(notice).isEmpty(), qPrintable(qm::ui::testing::TextCut(notice)));
        QVERIFY(qm::ui::testing::InsideItsWindow(notice));
        QVERIFY2(qm::ui::testing::TextCut(box).isEmpty(), qPrintable(qm::ui::testing::TextCut(box)));
        QVERIFY(qm::ui::testing::InsideItsWindow(box));

        // From the keyboard: Space on the focused box, back and forth.
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // Each Space toggles the box and restores exactly the figure seen before for that rule
        // set, so switching back and forth leaves no drift.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f.session().caseRecord.taxRuleSet, qm::TaxRuleSet::Program);
        QCOMPARE(amount->text(), programFigure);
        QVERIFY(notice->isHidden());
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f.session().caseRecord.taxRuleSet, qm::TaxRuleSet::Law2004);
        QCOMPARE(amount->text(), lawFigure);

        // Reverse exchanges the parents, not the case's rules.
        f.dialogs.yesNoAnswers = {true};
        // Reverse asks a yes/no question, answered yes from the queue. Running it twice puts the
        // parents back in place, so the amount can be compared with lawFigure.
        QVERIFY(controller.Reverse());
        QCOMPARE(f.session().caseRecord.taxRuleSet, qm::TaxRuleSet::Law2004);
        QVERIFY(box->isChecked());
        f.dialogs.yesNoAnswers = {true};
        QVERIFY(controller.Reverse());
        QCOMPARE(amount->text(), lawFigure);

        // The case is saved to a temporary folder so that StartOver can reset it and OpenFileAt
        // can show that the rule set was stored with it.
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("law.qmk")).toStdString();
        QCOMPARE(qm::SaveCaseToFile(f.session(), path, "").status, qm::SaveStatus::Saved);

        f.dialogs.yesNoAnswers = {true};
        // Start Over returns the case to program rules, unchecks the box and hides the notice.
        QVERIFY(controller.StartOver());
        QCOMPARE(f.session().caseRecord.taxRuleSet, qm::TaxRuleSet::Program);
        QVERIFY(!box->isChecked());
        QVERIFY(notice->isHidden());

        // Reopening the saved file restores Law2004, the checked box, the visible notice and the
        // same figure.
        QVERIFY(controller.OpenFileAt(path).opened);
        QCOMPARE(f.session().caseRecord.taxRuleSet, qm::TaxRuleSet::Law2004);
        QVERIFY(box->isChecked());
        QVERIFY(!notice->isHidden());
        QCOMPARE(amount->text(), lawFigure);
        QVERIFY(f.dialogs.unanswered.empty());
    }

    // Escape, a deactivation and Done each hide the window, and OpenProgramOverrides shows the
    // same window again between them.
    void overridesWindowHidesWhenLeftOrDone() {
        UiFixture f;
        f.mainScreen().OpenProgramOverrides();
        auto& window = ProgramOverridesOf(f.mainScreen());
        Activate(&window);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        f.mainScreen().OpenProgramOverrides();
        QVERIFY(window.isVisible());
        // A WindowDeactivate event is sent straight to the window instead of activating another
        // one, so the result does not depend on the window manager.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&window, &deactivate);
        QVERIFY(!window.isVisible());
        f.mainScreen().OpenProgramOverrides();
        window.findChild<QPushButton*>(QStringLiteral("doneButton"))->click();
        QVERIFY(!window.isVisible());
        // The title bar offers no close button.
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void creditsDistrictChoiceRunsOnePassAndMovesOn() {
        UiFixture f;
        f.mainScreen().OpenAdditionalCredits();
        auto& window = AdditionalCreditsOf(f.mainScreen());
        Activate(&window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Additional Tax Credits & Surcharges"));
        QComboBox* district = window.fields(Party::C).schoolDistrict;
        // More than one item means the district list was loaded beyond the placeholder.
        QVERIFY(district->count() > 1);
        QCOMPARE(district->currentText(), QStringLiteral(" (none selected) "));
        // Sorted as the list shows them.
        for (int i = 1; i < district->count(); ++i) QVERIFY(district->itemText(i - 1) <= district->itemText(i));

        ResetCounts(f);
        int withRate = 0;
        while (!district->itemText(withRate).endsWith('%')) ++withRate;
        district->setFocus();
        district->setCurrentIndex(withRate);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. The
        // test therefore emits it to stand in for the user's pick.
        emit district->activated(withRate);
        QCOMPARE(QString::fromStdString(f.session().caseRecord.credits[1].schoolDistrict), district->itemText(withRate));
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);
        // After the choice, focus moves on to the custodial federal description.
        QTRY_VERIFY(window.fields(Party::C).federalDescription->hasFocus());
    }

    void typingADistrictRecalculatesPerChange() {
        UiFixture f;
        f.mainScreen().OpenAdditionalCredits();
        auto& window = AdditionalCreditsOf(f.mainScreen());
        Activate(&window);
        for (Party party : {Party::C, Party::NC}) {
            QLineEdit* edit = window.fields(party).schoolDistrict->lineEdit();
            edit->setFocus();
            // The box is cleared before the counters reset, so clearing it is not counted.
            edit->clear();
            ResetCounts(f);
            QTest::keyClicks(edit, "Ad");
            // The noncustodial box also recalculates on each key press.
            const int perKey = party == Party::NC ? 2 : 1;
            // Two keys give two passes on the custodial box and four on the noncustodial one.
            QCOMPARE(CountsOf(f).passes, 2 * perKey);
            QCOMPARE(CountsOf(f).refreshes, 2 * perKey);
            // The district is stored as the typed text, even though it matches no list item.
            QCOMPARE(f.session().caseRecord.creditsOf(party).schoolDistrict, std::string("Ad"));
        }
    }

    void creditEntriesRecalculateWhenTheyCount() {
        UiFixture f;
        // Freeze starts off so that the click below turns it on.
        f.session().caseRecord.freezeChildTaxCredit = false;
        f.mainScreen().OpenAdditionalCredits();
        auto& window = AdditionalCreditsOf(f.mainScreen());
        Activate(&window);
        ResetCounts(f);
        const auto& nc = window.fields(Party::NC);
        // Descriptions are limited to 25 characters.
        QCOMPARE(nc.federalDescription->maxLength(), 25);
        nc.stateDescription->setFocus();
        QTest::keyClicks(nc.stateDescription, "Renter credit");
        // Eight digits are the most allowed before a decimal point, so the ninth is refused. ".5"
        // is then accepted, and the field pads it to two decimals when left.
        QTest::keyClicks(nc.stateAmount, "123456789");
        QCOMPARE(nc.stateAmount->text(), QStringLiteral("12345678"));  // no ninth digit before a point
        QTest::keyClicks(nc.stateAmount, ".5");
        Leave(nc.stateAmount);
        QCOMPARE(nc.stateAmount->text(), QStringLiteral("12345678.50"));
        // A description changes no figure; an amount counts when its field is left.
        QCOMPARE(CountsOf(f).passes, 1);
        // Two Down presses raise dependents age 17 and older to 2, each counting one pass. With
        // the amount's pass and the freeze click, that makes the four checked below.
        nc.dependents17->setFocus(Qt::TabFocusReason);
        QTest::keyClick(nc.dependents17, Qt::Key_Down);
        QTest::keyClick(nc.dependents17, Qt::Key_Down);
        QTest::mouseClick(window.findChild<QCheckBox*>(QStringLiteral("freezeChildTaxCredit")), Qt::LeftButton);
        const auto& credits = f.session().caseRecord.credits[0];
        QCOMPARE(credits.additionalStateCredit.description, std::string("Renter credit"));
        QCOMPARE(credits.additionalStateCredit.amount, std::string("12345678.50"));
        QCOMPARE(credits.dependentsAge17AndOlder, std::string("2"));
        QVERIFY(f.session().caseRecord.freezeChildTaxCredit);
        QCOMPARE(CountsOf(f).passes, 4);
        QCOMPARE(CountsOf(f).refreshes, 4);
        // The screen's amount label equals the session's display text, so the last pass reached
        // the main screen.
        QCOMPARE(QString::fromStdString(f.session().display.supportAmountText),
                 f.mainScreen().findChild<QLabel*>(QStringLiteral("supportAmount"))->text());
    }

    void creditsHelpAndSurtaxQuestion() {
        UiFixture f;
        f.mainScreen().OpenAdditionalCredits();
        auto& window = AdditionalCreditsOf(f.mainScreen());
        Activate(&window);
        // The first help click is answered yes and shows the help message. The second is answered
        // no and shows nothing, which leaves one message.
        f.dialogs.yesNoAnswers = {true, false};
        window.findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        window.findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        QCOMPARE(f.dialogs.messages().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(f.dialogs.messages()[0]).startsWith("CHILD TAX CREDIT\n(HR 2014"));

        // A fake program starter records the file the surtax caption would open instead of
        // starting a program. It is unset right after the click so the desk holds no pointer to
        // this local object.
        qm::testing::FakeProgramStarter programs;
        qm::ui::DocumentsDeskOf(f.mainScreen()).SetProgramStarter(&programs);
        f.dialogs.yesNoAnswers = {true};
        auto* caption = window.findChild<QLabel*>(QStringLiteral("surtaxCaptionC"));
        QTest::mouseClick(caption, Qt::LeftButton);
        qm::ui::DocumentsDeskOf(f.mainScreen()).SetProgramStarter(nullptr);
        // The last dialog is the Surtax Changes question, and exactly one file, the qmksrtx.txt
        // list, was handed to the starter.
        QCOMPARE(f.dialogs.shown.back().title, std::string("Surtax Changes"));
        QCOMPARE(programs.openedFiles.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(programs.openedFiles[0]).endsWith(QStringLiteral("/qmksrtx.txt")));
        QVERIFY(f.dialogs.unanswered.empty());

        // Return hides the credits window.
        window.findChild<QPushButton*>(QStringLiteral("returnButton"))->click();
        QVERIFY(!window.isVisible());
    }

    // A caption of Program Overrides sends the help key: the topic of its
    // section, and the window comes back.
    void overridesCaptionsAskForHelp() {
        UiFixture f;
        // Showing section 8 brings up the Program Overrides window that the test then activates.
        f.mainScreen().ShowSection(8);
        auto& window = ProgramOverridesOf(f.mainScreen());
        Activate(&window);
        QLabel* caption = CaptionIn(window, QStringLiteral("FICA Override"));
        QVERIFY(caption);
        QTest::mouseClick(caption, Qt::LeftButton);
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("partiesHeading")), Qt::LeftButton);
        // Clicking an entry field, not a caption, raises no dialog, so only two are shown in all.
        QTest::mouseClick(window.field(Party::NC, 2), Qt::LeftButton);
        QCOMPARE(f.dialogs.shown.size(), std::size_t{2});  // the help, then the parties summary
        // rfind at position 0 tests that the title starts with "Help - ".
        QVERIFY(f.dialogs.shown[0].title.rfind("Help - ", 0) == 0);
        QVERIFY(f.dialogs.shown[1].title.empty());
        QVERIFY(window.isVisible());
    }

    // Double clicks on the credits window's captions and entry fields ask the
    // help question; the surtax caption keeps its own.
    void creditsDoubleClicksAskForHelp() {
        UiFixture f;
        f.mainScreen().OpenAdditionalCredits();
        auto& window = AdditionalCreditsOf(f.mainScreen());
        Activate(&window);
        QLabel* caption = CaptionIn(window, QStringLiteral("Number of Dependents Age Seventeen and Older"));
        QVERIFY(caption);
        // Two no answers, one for each double click. Declining the help leaves the window open.
        f.dialogs.yesNoAnswers = {false, false};
        QTest::mouseDClick(caption, Qt::LeftButton);
        QTest::mouseDClick(window.fields(Party::C).stateAmount, Qt::LeftButton);
        // A single click on the same caption must not consume a queued answer or show a dialog.
        QTest::mouseClick(caption, Qt::LeftButton);  // a single click asks nothing
        QCOMPARE(f.dialogs.shown.size(), std::size_t{2});
        // The caption and the entry field both ask the same help question.
        for (const auto& shown : f.dialogs.shown) {
            QVERIFY(QString::fromStdString(shown.text).startsWith("In this area you can enter"));
        }
        QVERIFY(window.isVisible());
        QVERIFY(f.dialogs.unanswered.empty());
    }

    // " (none selected) " heads the district list and takes a district back.
    void noDistrictCanBeChosenAgain() {
        UiFixture f;
        f.mainScreen().OpenAdditionalCredits();
        auto& window = AdditionalCreditsOf(f.mainScreen());
        Activate(&window);
        QComboBox* district = window.fields(Party::NC).schoolDistrict;
        QCOMPARE(district->itemText(0), QStringLiteral(" (none selected) "));
        // Down in the edit moves from the placeholder at index 0 to item 1, which is stored in the
        // record at once.
        QTest::mouseClick(district->lineEdit(), Qt::LeftButton);
        QTest::keyClick(district->lineEdit(), Qt::Key_Down);
        const std::string chosen = district->itemText(1).toStdString();
        QCOMPARE(f.session().caseRecord.creditsOf(Party::NC).schoolDistrict, chosen);
        QTest::mouseClick(district->lineEdit(), Qt::LeftButton);
        // Up goes back to index 0, and the record then holds kNoSchoolDistrict rather than the
        // placeholder's display text.
        QTest::keyClick(district->lineEdit(), Qt::Key_Up);
        QCOMPARE(f.session().caseRecord.creditsOf(Party::NC).schoolDistrict, std::string(qm::kNoSchoolDistrict));
        QCOMPARE(district->currentText(), QStringLiteral(" (none selected) "));
    }

    void missingOrDamagedSurtaxListLeavesOnlyThePlaceholder() {
        // Runs twice. A null array means no list file at all. The second writes 19 bytes that do
        // not form a proper list; the explicit size is needed because the literal holds a NUL
        // byte, where a size-less QByteArray constructor would stop.
        for (const QByteArray& bytes : {QByteArray(), QByteArray("Adel  9%\r\n\0\x01garbage", 19)}) {
            UiFixture f;
            const QString list = QString::fromStdString(f.dataPath()) + "/qmksrtx.txt";
            // The list file is removed first, so the missing case really starts with no file.
            QFile::remove(list);
            if (!bytes.isNull()) {
                QFile file(list);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            }
            f.mainScreen().OpenAdditionalCredits();
            auto& window = AdditionalCreditsOf(f.mainScreen());
            // In both cases the box holds only the placeholder, and it stays selected.
            QCOMPARE(window.fields(Party::NC).schoolDistrict->count(), 1);
            QCOMPARE(window.fields(Party::NC).schoolDistrict->currentText(), QStringLiteral(" (none selected) "));
        }
    }

    void wageCalculatorMakesTheYearlyIncome() {
        UiFixture f;
        f.mainScreen().OpenWageCalculator();
        auto& window = WageCalculatorOf(f.mainScreen());
        Activate(&window);
        using W = WageCalculatorWindow;
        const std::pair<W::Entry, const char*> typed[] = {
            {W::RegularHours, "40"}, {W::Wage, "12.50"}, {W::OvertimeHours, "5"}, {W::OvertimeWage, "18.75"}};
        // The typed values trace through as follows. 40 hours at 12.50 for 52 weeks is 26,000, and
        // 5 overtime hours at 18.75 for 52 weeks is 4,875, giving 30,875. Time and a half of 12.50
        // is 18.75.
        for (const auto& [entry, text] : typed) QTest::keyClicks(window.entry(Party::C, entry), text);
        QCOMPARE(window.yearlyIncome(Party::C)->text(), QStringLiteral("$30,875.00"));
        QCOMPARE(window.timeAndAHalf(Party::C)->text(), QStringLiteral("$18.75"));

        QLineEdit* hours = window.entry(Party::NC, W::RegularHours);
        // Hours take at most eight digits, and a point is refused once eight digits have been
        // typed.
        QTest::keyClicks(hours, "123456789");
        QCOMPARE(hours->text(), QStringLiteral("12345678"));
        QTest::keyClicks(hours, ".");
        QCOMPARE(hours->text(), QStringLiteral("12345678"));

        ResetCounts(f);
        // useThis1 writes the custodial yearly income into parents[1] with two decimals and no
        // dollar sign or comma, and recalculates once.
        window.findChild<QPushButton*>(QStringLiteral("useThis1"))->click();
        QCOMPARE(f.session().caseRecord.parents[1].wageIncome, std::string("30875.00"));
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);

        // Escape only hides the calculator; reopening it shows the same window with its entries
        // still in place.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        f.mainScreen().OpenWageCalculator();
        QCOMPARE(window.entry(Party::C, W::Wage)->text(), QStringLiteral("12.50"));  // kept while hidden
    }

    void ipersHelperFillsThePension() {
        UiFixture f;
        f.session().caseRecord.parents[0].wageIncome = "20000.00";
        f.dialogs.yesNoAnswers = {true};
        // The yes answer starts the helper. "30,000" is refused with the comma message, and
        // "30000" raises the noncustodial wages from 20000. "15.31" is refused as above 15.3
        // percent. "3.70" gives a pension of 30000 × 3.70% = 1110.00.
        f.dialogs.textAnswers = {"30,000", "30000", "15.31", "3.70"};
        ResetCounts(f);
        // Index 0 is the noncustodial parent, matching parents[0] and the income message.
        f.mainScreen().OpenIpersCalculator(0);
        QCOMPARE(f.session().caseRecord.parents[0].mandatoryPension, std::string("1110.00"));
        QCOMPARE(f.session().caseRecord.parents[0].wageIncome, std::string("30000.00"));
        const std::vector<std::string> expected = {"Do not enter dollar signs or comma's",
                                                   "Income for the Noncustodial parent has been updated",
                                                   "Percentage is too large - 15.3% maximum"};
        QCOMPARE(f.dialogs.messages(), expected);
        // Wages and pension both changed, yet the helper recalculates only once at its end.
        QCOMPARE(CountsOf(f).passes, 1);
        QCOMPARE(CountsOf(f).refreshes, 1);
        QVERIFY(f.dialogs.unanswered.empty());
    }

    // One pass with the split custody refresh when the helper changed a value
    // (the pension, or wages raised before the percentage was cancelled),
    // none when it changed nothing.
    void ipersRecalculatesOnlyWhatChanged_data() {
        // Each row lists the text answers in order and the passes expected. The first question is
        // answered yes only when a row has answers.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("passes");
        QTest::newRow("declined") << QStringList{} << 0;
        QTest::newRow("no wages") << QStringList{"0"} << 0;
        // Wages of 10000 followed by a cancelled percentage leave the case unchanged, so no pass
        // runs.
        QTest::newRow("percentage cancelled") << QStringList{"10000", ""} << 0;
        QTest::newRow("wages raised, percentage cancelled") << QStringList{"30000", ""} << 1;
        QTest::newRow("pension written") << QStringList{"10000", "3.70"} << 1;
    }
    void ipersRecalculatesOnlyWhatChanged() {
        QFETCH(QStringList, answers);
        QFETCH(int, passes);
        UiFixture f;
        f.session().caseRecord.parents[0].wageIncome = "20000.00";
        // An empty row answers no to the first question and declines the helper.
        f.dialogs.yesNoAnswers = {!answers.isEmpty()};
        for (const QString& answer : answers) f.dialogs.textAnswers.push_back(answer.toStdString());
        f.mainScreen().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.mainScreen()));
        f.mainScreen().ShowSection(6);  // "- Other Deductions", with the IPERS button
        auto* ipers = f.mainScreen().findChild<QPushButton*>(QStringLiteral("ipersNoncustodialButton"));
        // The button must be visible so that a real mouse click can reach it.
        QVERIFY(ipers && ipers->isVisible());
        ResetCounts(f);
        QTest::mouseClick(ipers, Qt::LeftButton);
        QCOMPARE(CountsOf(f).passes, passes);
        QCOMPARE(CountsOf(f).refreshes, passes);
        QVERIFY(f.dialogs.unanswered.empty());
        // Whether or not a pass ran, the amount label still matches the session's display text.
        QCOMPARE(f.mainScreen().findChild<QLabel*>(QStringLiteral("supportAmount"))->text(),
                 QString::fromStdString(f.session().display.supportAmountText));
    }

    // Pictures of the windows for review: run with QM_SHOTS_DIR set to the
    // folder that receives side-*.png.
    void screenshots() {
        // Without QM_SHOTS_DIR the test is skipped, so ordinary runs write no pictures.
        const QString folder = qEnvironmentVariable("QM_SHOTS_DIR");
        if (folder.isEmpty()) QSKIP("QM_SHOTS_DIR not set");
        QVERIFY(QDir().mkpath(folder));
        UiFixture f;
        f.session().caseRecord.parents[0].name = "Daniel Hartley";
        f.session().caseRecord.parents[1].name = "Maria Hartley";
        f.session().caseRecord.parents[0].wageIncome = "52000.00";
        f.session().caseRecord.parents[1].wageIncome = "31000.00";
        f.session().caseRecord.parents[1].filingStatus = "Joint";
        f.session().caseRecord.overrides[0].ficaOverride = "3978.00";
        // A pass runs before the windows are shown, so the pictures carry computed figures.
        f.app().context().recalculation.Pass();
        f.mainScreen().show();

        f.mainScreen().OpenProgramOverrides();
        QVERIFY(ProgramOverridesOf(f.mainScreen()).grab().save(folder + "/side-program-overrides.png"));
        f.mainScreen().OpenAdditionalCredits();
        auto& credits = AdditionalCreditsOf(f.mainScreen());
        // Index 3 selects a district so that the picture shows a filled box.
        credits.fields(Party::NC).schoolDistrict->setCurrentIndex(3);
        QVERIFY(credits.grab().save(folder + "/side-additional-credits.png"));
        f.mainScreen().OpenWageCalculator();
        auto& wages = WageCalculatorOf(f.mainScreen());
        using W = WageCalculatorWindow;
        QTest::keyClicks(wages.entry(Party::NC, W::RegularHours), "40");
        QTest::keyClicks(wages.entry(Party::NC, W::Wage), "12.50");
        QTest::keyClicks(wages.entry(Party::NC, W::OvertimeHours), "5");
        QTest::keyClicks(wages.entry(Party::NC, W::OvertimeWage), "18.75");
        QVERIFY(wages.grab().save(folder + "/side-wage-calculator.png"));

        QTemporaryDir cases;
        // The files are created empty, and the "Closed cases" folder is added, to give the file
        // panel entries to list in its picture.
        for (const char* name : {"hartley.qmk", "okafor.qmk", "smith-2003.dat"}) {
            QFile file(cases.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QDir(cases.path()).mkdir(QStringLiteral("Closed cases"));
        f.mainScreen().findChild<QPushButton*>(QStringLiteral("clientFilesButton"))->click();
        auto& panel = FilePanelOf(f.mainScreen());
        panel.SetFolder(cases.path().toStdString());
        panel.findChild<QWidget*>(QStringLiteral("fileList"))->show();
        QVERIFY(f.mainScreen().grab().save(folder + "/side-file-panel.png"));
    }

    void everyInputHasAnAccessibleName() {
        UiFixture f;
        f.mainScreen().OpenProgramOverrides();
        f.mainScreen().OpenAdditionalCredits();
        f.mainScreen().OpenWageCalculator();
        for (QWidget* window : std::initializer_list<QWidget*>{&ProgramOverridesOf(f.mainScreen()),
                                                               &AdditionalCreditsOf(f.mainScreen()),
                                                               &WageCalculatorOf(f.mainScreen())}) {
            for (QWidget* input : window->findChildren<QWidget*>()) {
                // Only line edits, combo boxes, check boxes and push buttons are checked; labels
                // and containers are skipped.
                if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input) &&
                    !qobject_cast<QCheckBox*>(input) && !qobject_cast<QPushButton*>(input)) {
                    continue;
                }
                // On failure the widget's object name is printed to show which input has no name.
                QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
            }
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The .moc include
// supplies the meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(SideWindowsTest)
#include "side_windows_test.moc"
