// The IPERS helper's dialogue and the pension it writes.
#include <gtest/gtest.h>

#include "tools/ipers_pension.h"
#include "support/scripted_dialogs.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;

// Only the noncustodial parent starts with wages; run passes the parent that Index picks for the
// party, so each test checks the same array element the code wrote.
class IpersTest : public ::testing::Test {
protected:
    IpersTest() { parents[0].wageIncome = "40000.00"; }
    IpersOutcome run(Party party = Party::NC) {
        return CalculateIpersPension(parents[Index(party)], dialogs, party);
    }
    ParentInputs parents[2];
    ScriptedDialogs dialogs;
};

TEST_F(IpersTest, DefaultPercentageGivesThePension) {
    dialogs.yesNoAnswers = {true};
    // 3.70 percent of 30000 is 1110.00; 30000 is below the stored 40000, so the wage income stays
    // and no message is shown.
    dialogs.textAnswers = {"30000", "3.70"};
    const IpersOutcome outcome = run();
    EXPECT_TRUE(outcome.pensionWritten);
    EXPECT_TRUE(outcome.markStays);
    EXPECT_EQ(parents[0].mandatoryPension, "1110.00");
    EXPECT_EQ(parents[0].wageIncome, "40000.00");
    EXPECT_FALSE(outcome.wageRaised);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.shown[0].title, "NONCUSTODIAL IPERS - MANDATORY PENSION");
    EXPECT_EQ(dialogs.shown[0].text, IpersIntroduction(Party::NC));
    EXPECT_EQ(dialogs.shown[1].text, IpersWagesPrompt(Party::NC));
    EXPECT_TRUE(dialogs.unanswered.empty());
}

TEST_F(IpersTest, OutOfRangePercentagesAreAskedAgain) {
    dialogs.yesNoAnswers = {true};
    // 15.31 is refused as too large and 0 as not positive, each with its own message and in that
    // order, before 3.70 is accepted.
    dialogs.textAnswers = {"30000", "15.31", "0", "3.70"};
    run();
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{kIpersTooLargeMessage,
                                                             kIpersNotPositiveMessage}));
    EXPECT_EQ(parents[0].mandatoryPension, "1110.00");
}

TEST_F(IpersTest, MaximumPercentageIsAccepted) {
    dialogs.yesNoAnswers = {true};
    // 15.3 is accepted as the highest percentage: 30000 times 15.3 percent is 4590.00.
    dialogs.textAnswers = {"30000", "15.3"};
    run();
    EXPECT_EQ(parents[0].mandatoryPension, "4590.00");
}

TEST_F(IpersTest, CommasAreRefusedAndHigherWagesRaiseTheIncome) {
    dialogs.yesNoAnswers = {true};
    // Both "30,000" and "$50000" draw the commas message; 50000 then replaces the custodial wage
    // income and gives 50000 times 3.70 percent, 1850.00.
    dialogs.textAnswers = {"30,000", "$50000", "50000", "3.70"};
    run(Party::C);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{kIpersCommasMessage, kIpersCommasMessage,
                                        "Income for the Custodial parent has been updated."}));
    EXPECT_EQ(parents[1].wageIncome, "50000.00");
    EXPECT_EQ(parents[1].mandatoryPension, "1850.00");
    EXPECT_EQ(dialogs.shown[0].title, "CUSTODIAL IPERS - MANDATORY PENSION");
}

// Each case runs its own dialogs against parents[0]: No to the introduction, an empty wage, an
// empty percentage, and wages of 0, the only one that leaves the mark.
TEST_F(IpersTest, NoOrEmptyAnswersEndWithoutPensionOrMark) {
    struct Case {
        std::deque<bool> yesNo;
        std::deque<std::string> texts;
        bool markStays;
    };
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
        const IpersOutcome outcome = CalculateIpersPension(parents[0], fresh, Party::NC);
        EXPECT_FALSE(outcome.pensionWritten);
        EXPECT_EQ(outcome.markStays, c.markStays);
        EXPECT_TRUE(fresh.unanswered.empty());
    }
    // None of the four runs wrote a pension, so the field keeps its empty value.
    EXPECT_EQ(parents[0].mandatoryPension, "");
}

}  // namespace
}  // namespace qm
