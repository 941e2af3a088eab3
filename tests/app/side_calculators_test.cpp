// The wage calculator's figures and the IPERS helper's dialogue.
#include <gtest/gtest.h>

#include "app/ipers_pension.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/wage_calculator.h"
#include "app/session.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;

TEST(WageCalculator, RegularAndOvertimeMakeTheYearlyIncome) {
    // 40 hours at 12.50 is 500 a week and 5 hours at 18.75 is 93.75, so 593.75 times 52 weeks
    // gives 30875. Text that is not a number counts as 0.
    const WageEntries entries{"40", "12.50", "5", "18.75"};
    EXPECT_DOUBLE_EQ(YearlyWageIncome(entries), 30875.0);
    EXPECT_EQ(YearlyWageIncomeText(entries), "$30,875.00");
    EXPECT_EQ(YearlyWageIncomeAmount(entries), "30875.00");
    EXPECT_EQ(TimeAndAHalfText("12.50"), "$18.75");
    EXPECT_EQ(YearlyWageIncomeText(WageEntries{"abc", "", "", ""}), "$0.00");
}

class IpersTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so session exists before recalculation is
    // bound to it.
    IpersTest() : recalculation(session) {
        session.dataPath = data.str();
        session.caseRecord.parents[0].wageIncome = "40000.00";
    }
    IpersOutcome run(Party party = Party::NC) {
        return CalculateIpersPension(session, dialogs, recalculation, party);
    }
    testing::DataFolderCopy data;
    Session session;
    Recalculation recalculation;
    ScriptedDialogs dialogs;
};

TEST_F(IpersTest, DefaultPercentageGivesThePensionAndOnePass) {
    dialogs.yesNoAnswers = {true};
    // The answers are wages and then percentage: 30000 at 3.70 percent gives 1110.00. The wage
    // income stays 40000 because the answered wages are lower.
    dialogs.textAnswers = {"30000", "3.70"};
    const IpersOutcome outcome = run();
    EXPECT_TRUE(outcome.pensionWritten);
    EXPECT_TRUE(outcome.markStays);
    EXPECT_EQ(session.caseRecord.parents[0].mandatoryPension, "1110.00");
    EXPECT_EQ(session.caseRecord.parents[0].wageIncome, "40000.00");
    // Writing the pension triggers one calculation pass and one split refresh, which is what the
    // counters record.
    EXPECT_EQ(recalculation.passCount(), 1);
    EXPECT_EQ(recalculation.splitRefreshCount(), 1);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.shown[0].title, "NONCUSTODIAL IPERS - MANDATORY PENSION");
    EXPECT_EQ(dialogs.shown[0].text, IpersIntroduction(Party::NC));
    EXPECT_EQ(dialogs.shown[1].text, IpersWagesPrompt(Party::NC));
    EXPECT_TRUE(dialogs.unanswered.empty());
}

TEST_F(IpersTest, OutOfRangePercentagesAreAskedAgain) {
    dialogs.yesNoAnswers = {true};
    // 15.31 is above the 15.3 ceiling and 0 is not positive; each brings its message and the
    // question again until 3.70 is accepted.
    dialogs.textAnswers = {"30000", "15.31", "0", "3.70"};
    run();
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{kIpersTooLargeMessage,
                                                             kIpersNotPositiveMessage}));
    EXPECT_EQ(session.caseRecord.parents[0].mandatoryPension, "1110.00");
}

TEST_F(IpersTest, MaximumPercentageIsAccepted) {
    dialogs.yesNoAnswers = {true};
    // 15.3 percent of 30000 gives 4590.00, showing that the ceiling itself is allowed.
    dialogs.textAnswers = {"30000", "15.3"};
    run();
    EXPECT_EQ(session.caseRecord.parents[0].mandatoryPension, "4590.00");
}

TEST_F(IpersTest, CommasAreRefusedAndHigherWagesRaiseTheIncome) {
    dialogs.yesNoAnswers = {true};
    // "30,000" and "$50000" both get the commas message. The custodial parent has no wage income
    // set, so the accepted 50000 replaces it, and 3.70 percent of that gives 1850.00.
    dialogs.textAnswers = {"30,000", "$50000", "50000", "3.70"};
    run(Party::C);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{kIpersCommasMessage, kIpersCommasMessage,
                                        "Income for the Custodial parent has been updated."}));
    EXPECT_EQ(session.caseRecord.parents[1].wageIncome, "50000.00");
    EXPECT_EQ(session.caseRecord.parents[1].mandatoryPension, "1850.00");
    EXPECT_EQ(dialogs.shown[0].title, "CUSTODIAL IPERS - MANDATORY PENSION");
}

TEST_F(IpersTest, NoOrEmptyAnswersEndWithoutPassOrMark) {
    struct Case {
        std::deque<bool> yesNo;
        std::deque<std::string> texts;
        bool markStays;
    };
    // No at the start or an empty answer ends with nothing written and no mark. Wages of "0" also
    // write nothing but leave the mark; none of these cases runs a pass.
    const Case cases[] = {
        {{false}, {}, false},
        {{true}, {""}, false},
        {{true}, {"30000", ""}, false},
        {{true}, {"0"}, true},  // ends quietly, leaving the mark
    };
    for (const Case& c : cases) {
        ScriptedDialogs fresh;
        fresh.yesNoAnswers = c.yesNo;
        fresh.textAnswers = c.texts;
        const IpersOutcome outcome = CalculateIpersPension(session, fresh, recalculation, Party::NC);
        EXPECT_FALSE(outcome.pensionWritten);
        EXPECT_EQ(outcome.markStays, c.markStays);
        EXPECT_TRUE(fresh.unanswered.empty());
    }
    EXPECT_EQ(session.caseRecord.parents[0].mandatoryPension, "");
    EXPECT_EQ(recalculation.passCount(), 0);
}

}  // namespace
}  // namespace qm
