/*
 * Tests MainScreenEditing, the controller behind the main screen's amount fields, using a real
 * Session, scripted dialogs and a Recalculation whose pass and split-refresh counters show what
 * each step set off. A field is entered, edited and left in that order. Leaving a changed amount
 * formats it and opens a period question, and ChoosePeriod then turns it into a yearly amount and
 * runs one pass. While that question is open, other fields hand the focus back. Separate rules
 * cover the child care count, pensions filled by the helper and the open wage calculator.
 */
#include "app/main_screen/main_screen_editing.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

using Leave = MainScreenEditing::LeaveAction;
using Enter = MainScreenEditing::EnterAction;

class MainScreenEditingTest : public ::testing::Test {
protected:
    // The passes that Recalculation runs read the shipped data folder, so the session must point
    // there before any test edits a field.
    MainScreenEditingTest() { session.dataPath = testing::ShippedDataDir(); }

    // Enters the field, types the text and leaves it.
    Leave Type(AmountFieldId id, const std::string& text) {
        editing.EnterAmount(id);
        editing.EditAmount(id, text);
        return editing.LeaveAmount(id);
    }
    // Returns a reference into the case record, so a test can read the stored text and also preset
    // it before entering a field.
    std::string& Text(AmountFieldId id) { return AmountTextOf(session.caseRecord, id); }

    Session session;
    testing::ScriptedDialogs dialogs;
    // Members are built in declaration order, and recalculation binds to session while editing
    // binds to all three, so these lines must stay below the members they use.
    Recalculation recalculation{session};
    MainScreenEditing editing{session, dialogs, recalculation};
};

constexpr AmountFieldId kNcWage{AmountField::wageIncome, Party::NC};
constexpr AmountFieldId kCWage{AmountField::wageIncome, Party::C};

TEST_F(MainScreenEditingTest, ChangedAmountAsksForThePeriodThenConverts) {
    // Leaving formats the text to two decimal places but runs no pass yet. The pass waits until
    // the period is answered.
    EXPECT_EQ(Type(kNcWage, "2500"), Leave::PeriodQuestionOpened);
    EXPECT_EQ(Text(kNcWage), "2500.00");
    EXPECT_EQ(recalculation.passCount(), 0);
    ASSERT_TRUE(editing.pendingPeriodField().has_value());

    // Monthly multiplies by 12, so 2500 × 12 = 30000. ChoosePeriod returns the field it converted
    // and records the period as "m".
    EXPECT_EQ(editing.ChoosePeriod(IncomePeriod::Monthly), kNcWage);
    EXPECT_EQ(Text(kNcWage), "30000.00");
    EXPECT_EQ(editing.chosenPeriod(), "m");
    EXPECT_FALSE(editing.periodQuestionOpen());
    EXPECT_EQ(recalculation.passCount(), 1);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainScreenEditingTest, UnchangedAmountRunsNothing) {
    Text(kCWage) = "14400.00";
    editing.EnterAmount(kCWage);
    // Entering stores the numeric value that leaving compares against. "14400" parses to the same
    // 14400.0, so nothing runs although the text differs.
    EXPECT_EQ(editing.entryValue(), 14400.0);
    editing.EditAmount(kCWage, "14400");
    EXPECT_EQ(editing.LeaveAmount(kCWage), Leave::Unchanged);
    EXPECT_EQ(Text(kCWage), "14400.00");
    EXPECT_EQ(recalculation.passCount(), 0);
}

TEST_F(MainScreenEditingTest, EmptiedAmountRecalculatesAtOnce) {
    Text(kCWage) = "14400.00";
    // An emptied field has no amount to convert, so no question opens and a pass with a split
    // refresh runs at once.
    EXPECT_EQ(Type(kCWage, ""), Leave::Recalculated);
    EXPECT_FALSE(editing.periodQuestionOpen());
    EXPECT_EQ(recalculation.passCount(), 1);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
}

TEST_F(MainScreenEditingTest, WhileThePeriodQuestionIsOpenFieldsGiveTheFocusBack) {
    Type(kNcWage, "100");
    // The wage question from the previous line is still open, so entering or leaving another field
    // only asks for the focus back on the period list. Leaving a choice list returns false and
    // runs no pass.
    EXPECT_EQ(editing.EnterAmount(kCWage), Enter::ReturnToPeriodList);
    EXPECT_EQ(editing.LeaveAmount(kCWage), Leave::ReturnToPeriodList);
    EXPECT_FALSE(editing.LeaveChoiceList());
    EXPECT_EQ(recalculation.passCount(), 0);
}

TEST_F(MainScreenEditingTest, AboveTheLimitBecomesZeroWithTheMessage) {
    // Weekly multiplies by 52, so 200000 × 52 = 10,400,000, which is over the program's limit. The
    // field becomes 0.00 and exactly one message is shown.
    Type(kCWage, "200000");
    editing.ChoosePeriod(IncomePeriod::Weekly);
    EXPECT_EQ(Text(kCWage), "0.00");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Income exceeds program limits"});
}

TEST_F(MainScreenEditingTest, SpousalSupportGetsItsNotice) {
    const AmountFieldId spousal{AmountField::priorSpousalSupport, Party::C};
    Type(spousal, "300");
    // 300 a month becomes 300 × 12 = 3600. Spousal support then gets its own notice as the only
    // message.
    editing.ChoosePeriod(IncomePeriod::Monthly);
    EXPECT_EQ(Text(spousal), "3600.00");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], kSpousalSupportNotice);
}

TEST_F(MainScreenEditingTest, ChildCareCountFollowsTheExpense) {
    const AmountFieldId expense{AmountField::childCareExpense, Party::C};
    ParentInputs& custodial = session.caseRecord.parent(Party::C);
    // The count goes from "0" to "1" as soon as the expense is left, before any period is chosen.
    Type(expense, "3000");
    EXPECT_EQ(custodial.childrenInChildCare, "1");
    editing.ChoosePeriod(IncomePeriod::Yearly);
    custodial.childrenInChildCare = "2";
    Type(expense, "4000");
    EXPECT_EQ(custodial.childrenInChildCare, "2");  // only a "0" becomes "1"
    editing.ChoosePeriod(IncomePeriod::Yearly);
    // Emptying the expense sets the count back to "0", even though the count was "2" before.
    Type(expense, "");
    EXPECT_EQ(custodial.childrenInChildCare, "0");
}

// An unchanged expense still sets a "0" count to 1: that change counts at once.
TEST_F(MainScreenEditingTest, ChildCareCountChangedByAnUnchangedExpenseRecalculates) {
    const AmountFieldId expense{AmountField::childCareExpense, Party::NC};
    ParentInputs& noncustodial = session.caseRecord.parent(Party::NC);
    // With the text and a zero count preset, the only thing that changes on leaving is the count.
    noncustodial.childCareExpense = "4800.00";
    noncustodial.childrenInChildCare = "0";
    EXPECT_EQ(Type(expense, "4800.00"), Leave::Recalculated);
    EXPECT_EQ(noncustodial.childrenInChildCare, "1");
    EXPECT_EQ(recalculation.passCount(), 1);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
    // In step now: leaving again runs nothing.
    EXPECT_EQ(Type(expense, "4800.00"), Leave::Unchanged);
    EXPECT_EQ(recalculation.passCount(), 1);
}

TEST_F(MainScreenEditingTest, PensionMarkIsSpentByAnEmptiedField) {
    const AmountFieldId pension{AmountField::mandatoryPension, Party::C};
    // The mark makes the next leave of that parent's pension field skip the period question.
    editing.MarkPensionFilledByHelper(Party::C);
    // An emptied field recalculates in any case and also uses up the mark, so the later 2000 opens
    // a question again.
    EXPECT_EQ(Type(pension, ""), Leave::Recalculated);
    EXPECT_FALSE(editing.pensionFilledByHelper(Party::C));
    EXPECT_EQ(Type(pension, "2000"), Leave::PeriodQuestionOpened);
}

TEST_F(MainScreenEditingTest, PensionFilledByTheHelperAsksNoPeriod) {
    const AmountFieldId pension{AmountField::mandatoryPension, Party::NC};
    // Entering comes before the helper writes, so the stored entry value is the earlier one. The
    // helper's text then counts as changed and is only formatted, 1234.5 to 1234.50.
    editing.EnterAmount(pension);
    Text(pension) = "1234.5";  // written by the helper, which ran its own pass
    editing.MarkPensionFilledByHelper(Party::NC);
    EXPECT_EQ(editing.LeaveAmount(pension), Leave::Recalculated);
    EXPECT_EQ(Text(pension), "1234.50");
    EXPECT_FALSE(editing.pensionFilledByHelper(Party::NC));
    EXPECT_EQ(recalculation.passCount(), 1);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
    // The mark is spent: the next change asks again.
    EXPECT_EQ(Type(pension, "2000"), Leave::PeriodQuestionOpened);
}

TEST_F(MainScreenEditingTest, WageFieldsWhileTheWageCalculatorIsOpen) {
    Type(kCWage, "100");  // a question is open
    editing.SetWageCalculatorOpen(true);
    // With the wage calculator open, entering a wage field closes the open question and asks for
    // the period list to be hidden.
    EXPECT_EQ(editing.EnterAmount(kNcWage), Enter::HidePeriodList);
    EXPECT_FALSE(editing.periodQuestionOpen());
    editing.EditAmount(kNcWage, "500");
    EXPECT_EQ(editing.LeaveAmount(kNcWage), Leave::HidePeriodList);
    EXPECT_EQ(Text(kNcWage), "500.00") << "taken as yearly";
    EXPECT_EQ(recalculation.passCount(), 0);
    EXPECT_TRUE(dialogs.messages().empty());
    // The yearly amount keeps the program's limit.
    editing.EnterAmount(kNcWage);
    // The amount is taken as yearly, so 12345678 is checked against the limit directly and becomes
    // 0.00 with the limit message.
    editing.EditAmount(kNcWage, "12345678");
    EXPECT_EQ(editing.LeaveAmount(kNcWage), Leave::HidePeriodList);
    EXPECT_EQ(Text(kNcWage), "0.00");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Income exceeds program limits"});
    // Other fields keep their rules.
    EXPECT_EQ(Type({AmountField::interestIncome, Party::NC}, "10"), Leave::PeriodQuestionOpened);
}

TEST_F(MainScreenEditingTest, ListsAndFlagsRunTheirPasses) {
    // Leaving a choice list with no question open returns true and runs a pass plus a split
    // refresh. The other-income flag runs only a pass, so the refresh count stays at 1.
    EXPECT_TRUE(editing.LeaveChoiceList());
    EXPECT_EQ(recalculation.passCount(), 1);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
    editing.OtherIncomeFlagChanged();
    EXPECT_EQ(recalculation.passCount(), 2);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
}

}  // namespace
}  // namespace qm
