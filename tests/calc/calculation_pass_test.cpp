/*
 * Runs the whole calculation pass on a copy of the shipped data folder and checks both the figures
 * and the PassOutcome. The fixture points one Session at that copy. Tests fill the parent inputs
 * as text, call RunCalculationPass, then read the results, the credits written back into the case
 * and the display text. A table that cannot be used stops the pass at a numbered step, asks for
 * data recovery, names the table and leaves the support text empty. A case below the minimum reads
 * no guideline table at all, and a second pass on the same inputs must change nothing.
 */
#include "calc/calculation_pass.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "text/number_masks.h"
#include "support/temp_folder.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"

namespace qm {
namespace {

using testing::DataFolderCopy;

class CalculationPassTest : public ::testing::Test {
protected:
    // Every test's session reads tables from its own copy, so RemoveTable and rewritten tables
    // affect only that test.
    CalculationPassTest() { session.dataPath = data.str(); }
    void RemoveTable(const char* name) { std::filesystem::remove(data.file(name)); }
    ParentInputs& nc() { return session.caseRecord.parent(Party::NC); }
    ParentInputs& c() { return session.caseRecord.parent(Party::C); }

    // A working noncustodial parent above the minimum; a custodial parent
    // with an earned income credit and some self-employment.
    void FillRealisticCase() {
        nc().wageIncome = "52000.00";
        nc().selfEmploymentIncome = "4000.00";
        nc().unionDues = "480.00";
        nc().medicalInsurance = "1800.00";
        c().wageIncome = "14000.00";
        c().selfEmploymentIncome = "1500.00";
        c().eicChildren = "2";
        c().taxDependentChildren = "2";
        c().childCareExpense = "3000.00";
        c().childrenInChildCare = "1";
        session.caseRecord.childrenForSupport = "2";
        // This visitation band gives the reduction of 0.25 checked after the two passes.
        session.caseRecord.visitationBand = "128 to 147";
    }

    DataFolderCopy data;
    Session session;
};

TEST_F(CalculationPassTest, NewCaseGivesMinimumSupport) {
    const PassOutcome outcome = RunCalculationPass(session);
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.dataRecoveryNeeded);
    // With no income, every tax and the net income are zero for both parents.
    for (Party party : kParties) {
        const PartyResults& r = session.results.of(party);
        EXPECT_DOUBLE_EQ(r.federalGrossIncome, 0);
        EXPECT_DOUBLE_EQ(r.federalTax, 0);
        EXPECT_DOUBLE_EQ(r.stateTax, 0);
        EXPECT_DOUBLE_EQ(r.ficaTax, 0);
        EXPECT_DOUBLE_EQ(r.netMonthlyIncome, 0);
    }
    // Even an empty case writes a child tax credit of 1000.00 into the custodial parent's credits,
    // while the noncustodial parent's stays 0.00 with no description.
    const auto& cCredit = session.caseRecord.creditsOf(Party::C).additionalFederalCredit;
    EXPECT_EQ(cCredit.amount, "1000.00");
    EXPECT_EQ(cCredit.description, "Child Tax Credit");
    const auto& ncCredit = session.caseRecord.creditsOf(Party::NC).additionalFederalCredit;
    EXPECT_EQ(ncCredit.amount, "0.00");
    EXPECT_EQ(ncCredit.description, "");
    // Zero net income falls below the minimum, so the minimum flag is 1 and support is the fixed
    // 50.
    EXPECT_DOUBLE_EQ(session.results.minimumSupportApplied, 1);
    EXPECT_DOUBLE_EQ(session.results.guidelineSupport, 50);
    EXPECT_EQ(session.display.supportAmountText, "$50.00");
}

TEST_F(CalculationPassTest, SecondPassOnTheSameInputsChangesNothing) {
    FillRealisticCase();
    // The pass writes credits back into the inputs, so a second run on its own output must
    // reproduce the results, whether the credit is recomputed or frozen.
    for (bool frozen : {false, true}) {
        session.caseRecord.freezeChildTaxCredit = frozen;
        ASSERT_TRUE(RunCalculationPass(session).completed);
        const CalcResults first = session.results;
        const auto credits = session.caseRecord.credits;
        const MainDisplay display = session.display;
        ASSERT_TRUE(RunCalculationPass(session).completed);
        EXPECT_TRUE(session.results == first) << "frozen " << frozen;
        EXPECT_EQ(session.caseRecord.credits[1].additionalFederalCredit.amount,
                  credits[1].additionalFederalCredit.amount);
        EXPECT_EQ(session.display.supportAmountText, display.supportAmountText);
    }
    // The case is above the minimum, uses the custodial credit and the table.
    EXPECT_GT(session.results.of(Party::C).federalEic, 0);
    EXPECT_GT(session.results.guidelinePercentage, 0);
    EXPECT_DOUBLE_EQ(session.results.visitationReduction, 0.25);
    // The display text is the adjusted support formatted with the dollar mask.
    EXPECT_EQ(session.display.supportAmountText, FormatNumber(session.results.adjustedSupport, Mask::Dollar));
}

TEST_F(CalculationPassTest, FederalFiguresOfAWageEarner) {
    nc().wageIncome = "30000.00";
    ASSERT_TRUE(RunCalculationPass(session).completed);
    const PartyResults& r = session.results.of(Party::NC);
    // Federal tax of 2950 and FICA of 2295 (7.65 % of 30000) are exact; net monthly income is the
    // wages less all three taxes, divided by 12.
    EXPECT_NEAR(r.federalTax, 2950, 1e-9);
    EXPECT_EQ(FormatNumber(r.stateTax, Mask::Plain), "1214.53");  // the whole pass, Iowa steps included
    EXPECT_NEAR(r.ficaTax, 2295, 1e-9);
    EXPECT_NEAR(r.netMonthlyIncome, (30000 - 2950 - 2295 - r.stateTax) / 12, 1e-9);
    EXPECT_FALSE(session.display.supportAmountText.empty());
}

TEST_F(CalculationPassTest, MissingGuidelineTableStopsTheLookup) {
    nc().wageIncome = "60000.00";
    // Without this table the lookup fails at step 20. The taxes were computed by then, so net
    // income above 501 is already in the results while the support text stays empty.
    RemoveTable("qmknoc1.");
    const PassOutcome outcome = RunCalculationPass(session);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.stoppedAtStep, 20);
    EXPECT_TRUE(outcome.dataRecoveryNeeded);
    EXPECT_EQ(outcome.failedTable, "qmknoc1.");
    EXPECT_NE(outcome.failureMessage.find(data.str()), std::string::npos);
    EXPECT_TRUE(session.display.supportAmountText.empty());
    EXPECT_GT(session.results.of(Party::NC).netMonthlyIncome, 501);
}

// Each table has 60 records with limits from 100 to 6000 and ten equal cells. Any cell outside 0
// to 100 must fail like a missing file, and the message points at record 1, column 2.
TEST_F(CalculationPassTest, PercentagesOutsideZeroToHundredStopThePassLikeAMissingTable) {
    // Cells of 1e308 once gave a support of "$0.00" as if all were well.
    for (const char* cell : {"1e308", "250", "-1"}) {
        std::string table;
        for (int limit = 100; limit <= 6000; limit += 100) {
            table += std::to_string(limit);
            for (int column = 0; column < 10; ++column) table += std::string(",") + cell;
            table += "\r\n";
        }
        data.write("qmknoc1.", table);
        // A fresh session for each cell keeps one failure out of the next outcome.
        Session s;
        s.dataPath = data.str();
        s.caseRecord.parent(Party::NC).wageIncome = "60000.00";
        const PassOutcome outcome = RunCalculationPass(s);
        EXPECT_FALSE(outcome.completed) << cell;
        EXPECT_EQ(outcome.stoppedAtStep, 20) << cell;
        EXPECT_TRUE(outcome.dataRecoveryNeeded) << cell;
        EXPECT_EQ(outcome.failedTable, "qmknoc1.") << cell;
        EXPECT_NE(outcome.failureMessage.find("record 1, column 2: the percentage"), std::string::npos)
            << outcome.failureMessage;
        EXPECT_TRUE(s.display.supportAmountText.empty()) << cell;
    }
}

TEST_F(CalculationPassTest, BelowTheMinimumNoGuidelineTableIsRead) {
    // With all five guideline tables gone, wages of 6000 still complete at the minimum of 50, so
    // no table was opened.
    for (const char* name : {"qmknoc1.", "qmknoc2.", "qmknoc3.", "qmknoc4.", "qmknoc5."}) RemoveTable(name);
    nc().wageIncome = "6000.00";
    const PassOutcome outcome = RunCalculationPass(session);
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.dataRecoveryNeeded);
    EXPECT_EQ(session.display.supportAmountText, "$50.00");
}

// Both EIC tables are gone. The custodial parent's failure ends the pass at step 5, while the
// noncustodial parent's is only recorded and the pass finishes at the minimum.
TEST_F(CalculationPassTest, EicTableFailureEndsThePassOnlyForTheCustodialParent) {
    RemoveTable("qmk7#1.txt");
    RemoveTable("qmk7#2.txt");
    // Wages that earn a credit; the noncustodial parent stays below the
    // minimum so the pass needs no guideline table.
    for (Party party : kParties) {
        Session s;
        s.dataPath = data.str();
        // 5000 keeps the noncustodial parent under the minimum, so nothing after the failed step
        // needs a guideline table.
        s.caseRecord.parent(party).wageIncome = party == Party::NC ? "5000.00" : "15000.00";
        const PassOutcome outcome = RunCalculationPass(s);
        EXPECT_TRUE(outcome.dataRecoveryNeeded);
        EXPECT_EQ(outcome.failedTable, "qmk7#1.txt");
        if (party == Party::NC) {
            EXPECT_TRUE(outcome.completed);
            EXPECT_DOUBLE_EQ(s.results.of(Party::NC).federalEic, 0);
            EXPECT_EQ(s.display.supportAmountText, "$50.00");
        } else {
            EXPECT_FALSE(outcome.completed);
            EXPECT_EQ(outcome.stoppedAtStep, 5);
            EXPECT_TRUE(s.display.supportAmountText.empty());
        }
    }
}

TEST_F(CalculationPassTest, SpouseOptionFollowsTheFilingStatus) {
    // A joint filing status for the custodial parent makes the spouse option available to that
    // parent only.
    c().filingStatus = "Joint";
    ASSERT_TRUE(RunCalculationPass(session).completed);
    EXPECT_FALSE(session.display.spouseOptionAvailable[Index(Party::NC)]);
    EXPECT_TRUE(session.display.spouseOptionAvailable[Index(Party::C)]);
}

}  // namespace
}  // namespace qm
