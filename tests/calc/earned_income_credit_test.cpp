/*
 * Tests StepEarnedIncomeCredit on its own: the band lookup in the shipped EIC tables and in small
 * tables written for a test, the override, and what an unusable table does to each parent. Each
 * test sets one parent's filing status, children and incomes on a StepFixture and runs the step.
 * It then checks the federal credit, the Iowa credit of 6.5 % of it, and the fixture's outcome.
 * After a failed table read the noncustodial parent goes on with no credit, while the custodial
 * parent's failure returns false and stops the pass at step 5; both request recovery.
 */
#include <gtest/gtest.h>

#include "calc/step_fixture.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::kCents;
using testing::StepFixture;

// Credits are the values of the shipped tables for the band that holds the
// earned income.
struct EicCase {
    const char* filingStatus;
    const char* eicChildren;
    const char* wages;
    const char* selfEmployment;
    const char* otherAmount;  // other-income line 1
    bool otherCountsForEic;
    double earned;
    double federalEic;
};

class EicTableLookupTest : public ::testing::TestWithParam<EicCase> {};

TEST_P(EicTableLookupTest, TakesTheCreditOfTheBandAndTheIowaShare) {
    const EicCase& c = GetParam();
    StepFixture f;
    f.session.dataPath = testing::ShippedDataDir();
    f.parent().filingStatus = c.filingStatus;
    f.parent().eicChildren = c.eicChildren;
    f.parent().wageIncome = c.wages;
    f.parent().selfEmploymentIncome = c.selfEmployment;
    f.parent().otherIncome[0].amount = c.otherAmount;
    f.parent().otherIncome[0].countsForEic = c.otherCountsForEic;
    // Alimony and interest are set in every row and never show up in the expected earned income.
    f.parent().alimonyIncome = "5000.00";  // never earned income
    f.parent().interestIncome = "700.00";

    EXPECT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::NC));
    EXPECT_NEAR(f.results().eicEarnedIncome, c.earned, kCents);
    EXPECT_NEAR(f.results().federalEic, c.federalEic, kCents);
    // In every row the Iowa credit is 6.5 % of the federal credit.
    EXPECT_NEAR(f.results().stateEic, 0.065 * c.federalEic, kCents);
    EXPECT_FALSE(f.outcome.dataRecoveryNeeded);
}

// Wages of 2250 and 2299.99 share a band while 2300 starts the next, and the child count picks the
// column; five children get the two-children credit. Joint reads its own table with higher limits:
// at 29666 with one child it still gets 158 where Single gets 0. A flagged negative amount leaves
// earned income at 0, and Separated gets no credit.
INSTANTIATE_TEST_SUITE_P(
    ShippedTables, EicTableLookupTest,
    ::testing::Values(
        // Band 2,250: 174 / 774 / 910 in both tables.
        EicCase{"Single", "1", "2250.00", "", "", false, 2250, 774},
        EicCase{"Single", "1", "2299.99", "", "", false, 2299.99, 774},
        EicCase{"Single", "1", "2300.00", "", "", false, 2300, 791},
        EicCase{"Single", "0", "2250.00", "", "", false, 2250, 174},
        EicCase{"Single", "2", "2250.00", "", "", false, 2250, 910},
        EicCase{"Head of House", "5", "2250.00", "", "", false, 2250, 910},
        // Self-employment and flagged other income are earned income too.
        EicCase{"Single", "1", "1000.00", "1000.00", "250.00", true, 2250, 774},
        EicCase{"Single", "1", "2000.00", "", "250.00", false, 2000, 689},
        // Joint reads its own table and limits: band 11,200 is 77 there, 1 else.
        EicCase{"Joint", "0", "11200.00", "", "", false, 11200, 77},
        EicCase{"Single", "0", "11200.00", "", "", false, 11200, 1},
        EicCase{"1/2 Joint Status", "0", "11200.00", "", "", false, 11200, 1},
        EicCase{"Joint", "0", "12229.99", "", "", false, 12229.99, 1},
        // Limits: at or above them no credit, just below the table decides.
        EicCase{"Single", "0", "11230.00", "", "", false, 11230, 0},
        EicCase{"Single", "1", "29666.00", "", "", false, 29666, 0},
        EicCase{"Single", "1", "29665.99", "", "", false, 29665.99, 1},
        EicCase{"Joint", "1", "29666.00", "", "", false, 29666, 158},
        EicCase{"Joint", "1", "30666.00", "", "", false, 30666, 0},
        EicCase{"Single", "2", "33692.00", "", "", false, 33692, 0},
        EicCase{"Joint", "3", "34692.00", "", "", false, 34692, 0},
        // No earned income: a signed amount adds nothing.
        EicCase{"Single", "1", "", "", "-500.00", true, 0, 0},
        EicCase{"Separated", "1", "2250.00", "", "", false, 2250, 0}));

// Separated returns before opening any table, so an empty folder causes no recovery request.
TEST(EicTest, SeparatedOpensNoTable) {
    StepFixture f;
    testing::TempFolder empty;
    f.session.dataPath = empty.str();
    f.parent(Party::C).filingStatus = "Separated";
    f.parent(Party::C).wageIncome = "2250.00";
    f.parent(Party::C).eicChildren = "2";
    EXPECT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::C));
    EXPECT_DOUBLE_EQ(f.results(Party::C).federalEic, 0.0);
    EXPECT_FALSE(f.outcome.dataRecoveryNeeded);
    EXPECT_TRUE(f.outcome.completed);
}

// Small tables written for the test: the band search, its end and the
// file name's letter case.
struct OwnTableCase {
    const char* fileName;
    const char* wages;
    const char* eicChildren;
    double federalEic;
};

class EicOwnTableTest : public ::testing::TestWithParam<OwnTableCase> {};

TEST_P(EicOwnTableTest, ReadsTheBandOrGivesNoCreditPastTheEnd) {
    const OwnTableCase& c = GetParam();
    StepFixture f;
    testing::TempFolder folder;
    // Each record is a lower bound followed by the credits for zero, one and two or more children;
    // earned income of 100 or more gets no credit.
    folder.write(c.fileName, "0,2,9,10\r\n50,6,26,30\r\n");
    f.session.dataPath = folder.str();
    f.parent().wageIncome = c.wages;
    f.parent().eicChildren = c.eicChildren;
    ASSERT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::NC));
    EXPECT_DOUBLE_EQ(f.results().federalEic, c.federalEic);
    EXPECT_NEAR(f.results().stateEic, 0.065 * c.federalEic, kCents);
    EXPECT_FALSE(f.outcome.dataRecoveryNeeded);
}

// The upper-case name shows the table is found whatever the letter case of the file on disk.
INSTANTIATE_TEST_SUITE_P(
    Tables, EicOwnTableTest,
    ::testing::Values(OwnTableCase{"qmk7#1.txt", "0.01", "0", 2},
                      OwnTableCase{"qmk7#1.txt", "50.00", "1", 26},
                      OwnTableCase{"qmk7#1.txt", "99.99", "1", 26},
                      OwnTableCase{"qmk7#1.txt", "100.00", "1", 0},
                      OwnTableCase{"QMK7#1.TXT", "10.00", "3", 10}));

struct OverrideCase {
    const char* overrideText;
    double federalEic;
};

class EicOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(EicOverrideTest, ReplacesTheFederalCreditAndSetsTheIowaShare) {
    StepFixture f;
    f.session.dataPath = testing::ShippedDataDir();
    f.parent().wageIncome = "2250.00";
    f.parent().eicChildren = "1";
    // An empty override keeps the table's 774, while a blank one forces 0 like "0.00"; the Iowa
    // share always follows the final federal credit.
    f.overrides().eicOverride = GetParam().overrideText;
    ASSERT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::NC));
    EXPECT_NEAR(f.results().federalEic, GetParam().federalEic, kCents);
    EXPECT_NEAR(f.results().stateEic, 0.065 * GetParam().federalEic, kCents);
}

INSTANTIATE_TEST_SUITE_P(Overrides, EicOverrideTest,
                         ::testing::Values(OverrideCase{"", 774}, OverrideCase{"0.00", 0},
                                           OverrideCase{"1000.00", 1000},
                                           OverrideCase{" ", 0}));

// The override applies even though Separated skips the table: 6.5 % of 1000 gives 65.
TEST(EicTest, OverrideOfOneThousandGivesAnIowaCreditOf65) {
    StepFixture f;
    f.overrides().eicOverride = "1000.00";
    f.parent().filingStatus = "Separated";
    ASSERT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::NC));
    EXPECT_NEAR(f.results().stateEic, 65.0, kCents);
}

// A table that cannot be read: the noncustodial parent goes on without the
// credit, the custodial parent's failure ends the pass; both ask for the
// data-location recovery.
struct FailureCase {
    const char* tableName;
    const char* tableText;  // nullptr: no file at all
    const char* filingStatus;
};

class EicTableFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    // Both parents start with credits left over, so the tests can see whether the failing step
    // resets them.
    void SetUp() override {
        if (GetParam().tableText) folder.write(GetParam().tableName, GetParam().tableText);
        f.session.dataPath = folder.str();
        for (Party p : kParties) {
            f.parent(p).filingStatus = GetParam().filingStatus;
            f.parent(p).wageIncome = "2250.00";
            f.parent(p).eicChildren = "1";
            f.results(p).federalEic = 500.0;  // left by an earlier pass
            f.results(p).stateEic = 32.5;
        }
    }

    // The failure message must name both the table and the data folder.
    void ExpectRecoveryRequest() {
        EXPECT_TRUE(f.outcome.dataRecoveryNeeded);
        EXPECT_EQ(f.outcome.failedTable, GetParam().tableName);
        EXPECT_NE(f.outcome.failureMessage.find(GetParam().tableName), std::string::npos);
        EXPECT_NE(f.outcome.failureMessage.find(folder.str()), std::string::npos);
    }

    testing::TempFolder folder;
    StepFixture f;
};

// The leftover credits become zero, the step returns true and the pass stays complete.
TEST_P(EicTableFailureTest, NoncustodialParentContinuesWithoutTheCredit) {
    EXPECT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::NC));
    EXPECT_DOUBLE_EQ(f.results().federalEic, 0.0);
    EXPECT_DOUBLE_EQ(f.results().stateEic, 0.0);
    EXPECT_TRUE(f.outcome.completed);
    ExpectRecoveryRequest();
}

// The override still sets the credit after the table fails, but recovery is still requested.
TEST_P(EicTableFailureTest, NoncustodialOverrideStillApplies) {
    f.overrides().eicOverride = "300.00";
    EXPECT_TRUE(StepEarnedIncomeCredit(f.ctx, Party::NC));
    EXPECT_DOUBLE_EQ(f.results().federalEic, 300.0);
    ExpectRecoveryRequest();
}

// Only the custodial parent's failure returns false and marks the pass stopped at step 5.
TEST_P(EicTableFailureTest, CustodialParentEndsThePassAtThisStep) {
    EXPECT_FALSE(StepEarnedIncomeCredit(f.ctx, Party::C));
    EXPECT_FALSE(f.outcome.completed);
    EXPECT_EQ(f.outcome.stoppedAtStep, 5);
    ExpectRecoveryRequest();
}

// The rows cover a missing file for each table, a record with too few fields and a cell with a
// letter in place of a digit; Single and Head of House read the first table, Joint the second.
INSTANTIATE_TEST_SUITE_P(
    Tables, EicTableFailureTest,
    ::testing::Values(FailureCase{"qmk7#1.txt", nullptr, "Single"},
                      FailureCase{"qmk7#2.txt", nullptr, "Joint"},
                      FailureCase{"qmk7#1.txt", "0,2,9,10\r\n50,6,26\r\n", "Head of House"},
                      FailureCase{"qmk7#2.txt", "0,2,9,10\r\n50,6,2O,30\r\n", "Joint"}));

}  // namespace
}  // namespace qm
