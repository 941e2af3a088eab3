/*
 * Tests ReverseParties, which asks a yes/no question and, on Yes, exchanges the two parents'
 * information in the session's case. It then recalculates and reports, warning when the
 * noncustodial side now claims child care. In split mode it exchanges without any dialog. Each
 * test starts from a filled case with one child and no school districts, in a copied data folder.
 */
#include <gtest/gtest.h>

#include "app/main_screen/reverse_parties.h"
#include "support/parties_filled_case.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "case/exchange_parents.h"

namespace qm {
namespace {

using testing::DataFolderCopy;
using testing::ScriptedDialogs;

class ReverseCommandTest : public ::testing::Test {
protected:
    ReverseCommandTest() {
        session.dataPath = data.str();
        session.caseRecord = testing::FilledCase();
        session.caseRecord.childrenForSupport = "1";
        // Clearing both school districts keeps every run starting from the same case.
        for (Party p : kParties) session.caseRecord.creditsOf(p).schoolDistrict = kNoSchoolDistrict;
    }
    DataFolderCopy data;
    Session session;
    ScriptedDialogs dialogs;
};

TEST_F(ReverseCommandTest, NoChangesNothing) {
    const CaseRecord before = session.caseRecord;
    // A No answer must leave the record equal to the copy and show only the question, whose text
    // begins with the given sentence.
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(ReverseParties(session, dialogs).reversed);
    EXPECT_EQ(session.caseRecord, before);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Reversing Information");
    EXPECT_EQ(dialogs.shown[0].text.substr(0, 70),
              "This option will reverse the Noncustodial and Custodial information.\n\n");
}

TEST_F(ReverseCommandTest, ReversingTwiceRestoresCaseAndSupport) {
    const CaseRecord before = session.caseRecord;
    // One Yes answer is scripted for each of the two reversals.
    dialogs.yesNoAnswers = {true, true};
    ASSERT_TRUE(ReverseParties(session, dialogs).reversed);
    // The custodial parent's child care expense moved to the noncustodial side.
    EXPECT_EQ(dialogs.messages().back(),
              "The information has been reversed!\n"
              "Warning!  The noncustodial parent is now claiming child care expenses!");
    const std::string reversedAmount = session.display.supportAmountText;

    // The second reversal moves the expense back to the custodial side, so the report carries no
    // warning.
    ASSERT_TRUE(ReverseParties(session, dialogs).reversed);
    EXPECT_EQ(dialogs.messages().back(), "The information has been reversed!");

    // As one pass leaves the case that was never reversed (the pass may
    // rewrite the child tax credit).
    Session fresh;
    fresh.dataPath = data.str();
    fresh.caseRecord = before;
    RunCalculationPass(fresh);
    EXPECT_EQ(session.caseRecord, fresh.caseRecord);
    EXPECT_EQ(session.display.supportAmountText, fresh.display.supportAmountText);
    // A non-empty support text shows that the first reversal did run a pass.
    EXPECT_NE(reversedAmount, "");
}

TEST_F(ReverseCommandTest, ZeroChildCareStillWarns) {
    // A zero expense on the custodial side still produces the warning after reversal.
    session.caseRecord.parent(Party::C).childCareExpense = "0.00";
    dialogs.yesNoAnswers = {true};
    ReverseParties(session, dialogs);
    EXPECT_NE(dialogs.messages().back().find("Warning!"), std::string::npos);
}

TEST_F(ReverseCommandTest, SplitModeExchangesSilently) {
    CaseRecord& c = session.caseRecord;
    c.split.splitMode = 2;
    c.split.childrenWithCustodialParent = "1";
    c.split.childrenWithNoncustodialParent = "1";
    c.freezeChildTaxCredit = true;  // the passes then leave the credits as entered
    CaseRecord expected = c;
    ExchangeParents(expected);
    // Nothing is shown in split mode, neither the question nor the report.
    EXPECT_TRUE(ReverseParties(session, dialogs).reversed);
    EXPECT_TRUE(dialogs.shown.empty());
    CaseRecord withoutResults = c;
    // Only the split part is taken from the expected record before comparing. Everything else must
    // match a plain ExchangeParents.
    withoutResults.split = expected.split;
    EXPECT_EQ(withoutResults, expected);
}

}  // namespace
}  // namespace qm
