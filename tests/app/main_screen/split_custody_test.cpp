/*
 * Tests split custody. RefreshSplitCustody computes support for both households when split mode is
 * on. StartSplitCustody and EndSplitCustody ask how many children each parent has, switch the mode
 * and recalculate. The expected amounts come from separate passes on copies of the case, one per
 * household, with the parents exchanged for the custodial household. Each test starts from two
 * named parents with wages, in a copied data folder.
 */
#include "case/split_custody_settlement.h"

#include <gtest/gtest.h>

#include "text/number_masks.h"
#include "app/main_screen/reverse_parties.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "app/main_screen/split_custody_commands.h"
#include "app/session/split_custody_refresh.h"
#include "case/exchange_parents.h"

namespace qm {
namespace {

using testing::DataFolderCopy;
using testing::ScriptedDialogs;

// Shown when the first answer is above the limit of 15 that the message itself names.
constexpr const char* kTooMany =
    "Wow! That seems like a lot of kids!\nSorry, this program can only handle 15 children or less.";

class SplitCustodyTest : public ::testing::Test {
protected:
    SplitCustodyTest() {
        session.dataPath = data.str();
        CaseRecord& c = session.caseRecord;
        c.parent(Party::NC).name = "Dan";
        c.parent(Party::NC).wageIncome = "52000.00";
        c.parent(Party::C).name = "Cora";
        c.parent(Party::C).wageIncome = "31000.00";
    }

    // The guideline support of a separate pass on `record`.
    double GuidelineSupportOf(const CaseRecord& record) {
        // A separate session keeps this pass from changing the session under test. It shares the
        // copied data folder, and the pass must complete for the amount to count.
        Session other;
        other.dataPath = data.str();
        other.caseRecord = record;
        EXPECT_TRUE(RunCalculationPass(other).completed);
        return other.results.guidelineSupport;
    }

    DataFolderCopy data;
    Session session;
    ScriptedDialogs dialogs;
};

TEST_F(SplitCustodyTest, RefreshWhileOffOnlyHidesThePayerLine) {
    session.display.payerLine = "Owed by Dan";
    session.display.payerLineVisible = true;
    session.display.supportAmountText = "$12.00";
    // With split mode off, refresh only clears and hides the payer line. The support text and the
    // results are left as they were.
    EXPECT_TRUE(RefreshSplitCustody(session).completed);
    EXPECT_EQ(session.display.payerLine, "");
    EXPECT_FALSE(session.display.payerLineVisible);
    EXPECT_EQ(session.display.supportAmountText, "$12.00");
    EXPECT_FALSE(session.results.guidelineSupport.isSet());
}

TEST_F(SplitCustodyTest, RefreshComputesBothHouseholdsAndLeavesTheCaseAsEntered) {
    CaseRecord& c = session.caseRecord;
    c.split.splitMode = 2;
    c.split.childrenWithCustodialParent = "2";
    c.split.childrenWithNoncustodialParent = "1";
    const CaseRecord entered = c;

    ASSERT_TRUE(RefreshSplitCustody(session).completed);

    // The noncustodial household pays for the custodial parent's 2 children. For the other
    // household the parents are exchanged and the count is 1.
    CaseRecord noncustodialHousehold = entered;
    noncustodialHousehold.childrenForSupport = "2";
    CaseRecord custodialHousehold = entered;
    ExchangeParents(custodialHousehold);
    custodialHousehold.childrenForSupport = "1";
    const double owedByNc = GuidelineSupportOf(noncustodialHousehold);
    const double owedByC = GuidelineSupportOf(custodialHousehold);
    EXPECT_DOUBLE_EQ(c.split.splitSupportNoncustodial, owedByNc);
    EXPECT_DOUBLE_EQ(c.split.splitSupportCustodial, owedByC);
    // The larger amount decides the payer, and the shown support is the difference formatted as
    // dollars.
    ASSERT_GT(owedByNc, owedByC);
    EXPECT_EQ(c.split.splitPayer, "NC");
    EXPECT_EQ(session.display.supportAmountText, FormatNumber(owedByNc - owedByC, Mask::Dollar));
    EXPECT_EQ(session.display.payerLine, "Owed by Dan");
    EXPECT_TRUE(session.display.payerLineVisible);
    EXPECT_EQ(session.display.splitButtonCaption, "UnSplit");

    // Inputs and results as one pass on the case as entered leaves them.
    Session asEntered;
    asEntered.dataPath = data.str();
    asEntered.caseRecord = entered;
    RunCalculationPass(asEntered);
    // Apart from the split results, the record and the results equal one ordinary pass on the case
    // as entered. This shows the refresh undid its per-household changes.
    CaseRecord withoutSplitResults = c;
    withoutSplitResults.split = entered.split;
    EXPECT_EQ(withoutSplitResults, asEntered.caseRecord);
    EXPECT_DOUBLE_EQ(session.results.guidelineSupport, asEntered.results.guidelineSupport);
    EXPECT_DOUBLE_EQ(session.results.adjustedSupport, asEntered.results.adjustedSupport);
    for (Party p : kParties) {
        EXPECT_DOUBLE_EQ(session.results.of(p).netMonthlyIncome,
                         asEntered.results.of(p).netMonthlyIncome);
    }
}

TEST_F(SplitCustodyTest, EqualHouseholdsCancelOut) {
    CaseRecord& c = session.caseRecord;
    // Copying the noncustodial parent's inputs gives both households equal amounts. The difference
    // is $0.00, no payer is set and the payer line stays hidden.
    c.parent(Party::C) = c.parent(Party::NC);
    c.parent(Party::C).name = "";
    c.split.splitMode = 2;
    c.split.childrenWithCustodialParent = "1";
    c.split.childrenWithNoncustodialParent = "1";
    ASSERT_TRUE(RefreshSplitCustody(session).completed);
    EXPECT_EQ(session.display.supportAmountText, "$0.00");
    EXPECT_EQ(c.split.splitPayer, "");
    EXPECT_FALSE(session.display.payerLineVisible);
}

TEST_F(SplitCustodyTest, StartAsksBothHouseholdsAndSummarises) {
    // The first answer, 16, is refused and asked again, then 1 is taken. The second question
    // accepts 16.
    dialogs.textAnswers = {"16", "1", "16"};
    const SplitStartOutcome outcome = StartSplitCustody(session, dialogs);
    EXPECT_EQ(outcome.status, SplitStartStatus::started);

    // The five dialogs are the first question, the refusal, the first question again, the second
    // question and the summary.
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].kind, "text");
    EXPECT_NE(dialogs.shown[0].text.find("How many children will Dan have?"), std::string::npos);
    EXPECT_EQ(dialogs.shown[1].text, kTooMany);
    EXPECT_EQ(dialogs.shown[2].text, dialogs.shown[0].text);  // asked again
    EXPECT_EQ(dialogs.shown[3].text, "How many children will Cora have?");
    EXPECT_EQ(dialogs.shown[4].kind, "message");
    EXPECT_EQ(dialogs.shown[4].text, SplitSummaryText(session.caseRecord.split));

    const SplitCustody& split = session.caseRecord.split;
    EXPECT_EQ(split.childrenWithNoncustodialParent, "1");
    EXPECT_EQ(split.childrenWithCustodialParent, "16");  // the second answer has no limit
    EXPECT_TRUE(split.isOn());
    EXPECT_EQ(session.display.splitButtonCaption, "UNSPLIT");
}

TEST_F(SplitCustodyTest, ZeroOrTextAnswersAreAskedAgain) {
    // "abc" and "0" each get "Please enter a number" and are asked again. The third message is the
    // summary.
    dialogs.textAnswers = {"abc", "2", "0", "1"};
    EXPECT_EQ(StartSplitCustody(session, dialogs).status, SplitStartStatus::started);
    EXPECT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0], "Please enter a number");
    EXPECT_EQ(dialogs.messages()[1], "Please enter a number");
    EXPECT_EQ(session.caseRecord.split.childrenWithNoncustodialParent, "2");
    EXPECT_EQ(session.caseRecord.split.childrenWithCustodialParent, "1");
}

// "2.5" would be kept and printed beside the support for 2: an answer that
// is not a whole number is refused with a message and asked again.
TEST_F(SplitCustodyTest, AnswersThatAreNotWholeNumbersAreAskedAgain) {
    constexpr const char* kWhole = "Please enter the number of children as a whole number (ie 2 and not 2.5).";
    // For the first question, "2.5" and "3/2" are refused and " 02 " is taken as 2. For the
    // second, "1 child" and "1.0" are refused and "3" is taken. That gives four refusals plus the
    // summary.
    dialogs.textAnswers = {"2.5", "3/2", " 02 ", "1 child", "1.0", "3"};
    EXPECT_EQ(StartSplitCustody(session, dialogs).status, SplitStartStatus::started);
    const std::vector<std::string> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(messages[i], kWhole) << i;
    EXPECT_EQ(dialogs.shown[1].text, kWhole);
    EXPECT_EQ(dialogs.shown[2].text, dialogs.shown[0].text);  // the first question again
    EXPECT_EQ(session.caseRecord.split.childrenWithNoncustodialParent, "2");
    EXPECT_EQ(session.caseRecord.split.childrenWithCustodialParent, "3");
}

TEST_F(SplitCustodyTest, CancellingLeavesSplitCustodyOff) {
    // One round cancels the first question and the other cancels the second after answering 2. An
    // empty answer cancels. Split mode, the count and the dialogs are reset at the start of each
    // round.
    for (std::size_t answered : {0u, 1u}) {
        SCOPED_TRACE(answered);
        session.caseRecord.childrenForSupport = "3";
        session.caseRecord.split.splitMode.clear();
        dialogs = ScriptedDialogs{};
        dialogs.textAnswers = {answered == 0 ? "" : "2", ""};
        const SplitStartOutcome outcome = StartSplitCustody(session, dialogs);
        EXPECT_EQ(outcome.status, SplitStartStatus::cancelled);
        // Cancelling still sets split mode, to a value that is not on. It resets the count for
        // support to "1" and shows the reset notice first.
        EXPECT_TRUE(session.caseRecord.split.splitMode.isSet());
        EXPECT_FALSE(session.caseRecord.split.isOn());
        EXPECT_EQ(session.caseRecord.childrenForSupport, "1");
        EXPECT_EQ(dialogs.messages().front(),
                  "The number of children considered for support may need to be reset if you "
                  "leave the SPLIT CUSTODY mode.");
        EXPECT_EQ(session.display.splitButtonCaption, "Split");
    }
}

TEST_F(SplitCustodyTest, ExtraordinaryVisitationRefusesToStart) {
    // With this visitation band, Start refuses with a single message and leaves the case exactly
    // as it was.
    session.caseRecord.visitationBand = "148 to 166";
    const CaseRecord before = session.caseRecord;
    EXPECT_EQ(StartSplitCustody(session, dialogs).status, SplitStartStatus::refusedForVisitation);
    EXPECT_EQ(session.caseRecord, before);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Sorry.  We are currently unable to perform the split custoday calculation when a "
              "parent has extraordinary visitation days.");
}

TEST_F(SplitCustodyTest, EndingTurnsItOffAndRecalculates) {
    dialogs.textAnswers = {"1", "2"};
    ASSERT_EQ(StartSplitCustody(session, dialogs).status, SplitStartStatus::started);
    // After ending, the shown support and the guideline support equal an ordinary pass on the
    // resulting case.
    EXPECT_TRUE(EndSplitCustody(session).completed);
    EXPECT_FALSE(session.caseRecord.split.isOn());
    EXPECT_EQ(session.display.splitButtonCaption, "Split");
    EXPECT_FALSE(session.display.payerLineVisible);
    Session unsplit;
    unsplit.dataPath = data.str();
    unsplit.caseRecord = session.caseRecord;
    RunCalculationPass(unsplit);
    EXPECT_EQ(session.display.supportAmountText, unsplit.display.supportAmountText);
    EXPECT_DOUBLE_EQ(session.results.guidelineSupport, unsplit.results.guidelineSupport);
}

}  // namespace
}  // namespace qm
