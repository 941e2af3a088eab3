/*
 * Tests the three support steps of a pass on net monthly incomes written straight into the
 * results, without running the income steps. RunSupportSteps runs the percentage step first, runs
 * the monthly-support and visitation steps only if it succeeds, and then fills the display with
 * that success flag. The fixture points the data path at an empty temporary folder, so each test
 * writes exactly the tables it wants found.
 */
#include <gtest/gtest.h>

#include "calc/pass_steps.h"
#include "guideline_table_text.h"
#include "support/temp_folder.h"
#include "app/session/session_pass.h"

namespace qm {
namespace {

using testing::TempFolder;

// Steps 20 to 22 on net monthly incomes set by hand, and what the main
// screen shows of them.
struct SupportRun {
    bool completed = true;
    // Receives the recovery flag, the failed table name and the message through the PassContext.
    PassOutcome outcome;
};

SupportRun RunSupportSteps(Session& session, double ncm, double cm) {
    session.results.of(Party::NC).netMonthlyIncome = ncm;
    session.results.of(Party::C).netMonthlyIncome = cm;
    SupportRun run;
    PassContext ctx{session.caseRecord, session.dataPath, session.results, run.outcome};
    run.completed = StepGuidelinePercentage(ctx);
    // A failed lookup skips both later steps, and the display is told that the pass did not
    // complete.
    if (run.completed) {
        StepMonthlySupport(ctx);
        StepExtraordinaryVisitation(ctx);
    }
    FillPassFigures(session.caseRecord, session.results, run.completed, session.display);
    return run;
}

class GuidelineSupportTest : public ::testing::Test {
protected:
    // The lookup reads its tables from dataPath, which here is the per-test folder.
    GuidelineSupportTest() { session.dataPath = folder.str(); }
    // Percentages 10 % (ncm up to 600) .. 19 % (above 5,000) in every record.
    void WriteUniformTable(const char* name) { folder.write(name, testing::UniformGuidelineTable()); }

    TempFolder folder;
    Session session;
};

// 500.99 is below the income that needs the table, so the minimum for the default child count
// applies and no file is opened, even though the folder is empty.
TEST_F(GuidelineSupportTest, BelowMinimumIncomeNeedsNoTable) {
    const SupportRun run = RunSupportSteps(session, 500.99, 3000);
    ASSERT_TRUE(run.completed);
    EXPECT_FALSE(run.outcome.dataRecoveryNeeded);
    EXPECT_DOUBLE_EQ(session.results.guidelinePercentage, 0);
    EXPECT_DOUBLE_EQ(session.results.minimumSupportApplied, 1);
    EXPECT_DOUBLE_EQ(session.results.guidelineSupport, 50);
    EXPECT_EQ(session.display.supportAmountText, "$50.00");
}

TEST_F(GuidelineSupportTest, MinimumSupportByChildren) {
    const struct {
        const char* children;
        double minimum;
    } cases[] = {{"1", 50}, {"2", 75}, {"3", 100}, {"4", 125}, {"5", 125}, {"15", 125}};
    // One session is reused, with only childrenForSupport reset each round; zero incomes return
    // just the minimum, and every count from 4 up gives 125.
    for (const auto& c : cases) {
        session.caseRecord.childrenForSupport = c.children;
        ASSERT_TRUE(RunSupportSteps(session, 0, 0).completed);
        EXPECT_DOUBLE_EQ(session.results.guidelineSupport, c.minimum) << c.children;
    }
}

// At 501 the table is needed; with none present the pass stops, names the table and the folder,
// and shows no amount.
TEST_F(GuidelineSupportTest, MissingTableStopsAtTheLookup) {
    session.caseRecord.childrenForSupport = "2";
    const SupportRun run = RunSupportSteps(session, 501, 0);
    EXPECT_FALSE(run.completed);
    EXPECT_TRUE(run.outcome.dataRecoveryNeeded);
    EXPECT_EQ(run.outcome.failedTable, "qmknoc2.");
    EXPECT_NE(run.outcome.failureMessage.find("qmknoc2."), std::string::npos);
    EXPECT_NE(run.outcome.failureMessage.find(folder.str()), std::string::npos);
    EXPECT_TRUE(session.display.supportAmountText.empty());
}

// Column 0 holds 10, used as 0.10, so 0.10 × 501 = 50.10, just above the 50 minimum, which is
// therefore not flagged.
TEST_F(GuidelineSupportTest, FromFiveOneIncomeUsesTheTable) {
    WriteUniformTable("qmknoc1.");
    ASSERT_TRUE(RunSupportSteps(session, 501, 0).completed);
    EXPECT_DOUBLE_EQ(session.results.guidelinePercentage, 0.10);
    EXPECT_DOUBLE_EQ(session.results.minimumSupportApplied, 0);
    EXPECT_NEAR(session.results.guidelineSupport, 50.10, 1e-9);
    EXPECT_EQ(session.display.supportAmountText, "$50.10");
}

// 600.01 is raised to 601 and moves to column 1, yet support multiplies the unrounded income.
TEST_F(GuidelineSupportTest, ColumnBoundaryOfTheNoncustodialIncome) {
    WriteUniformTable("qmknoc1.");
    ASSERT_TRUE(RunSupportSteps(session, 600.00, 0).completed);
    EXPECT_DOUBLE_EQ(session.results.guidelinePercentage, 0.10);
    ASSERT_TRUE(RunSupportSteps(session, 600.01, 0).completed);
    EXPECT_DOUBLE_EQ(session.results.guidelinePercentage, 0.11);
    EXPECT_NEAR(session.results.guidelineSupport, 0.11 * 600.01, 1e-9);
}

struct CapCase {
    double ncm;
    double support;
    bool beyond;
    const char* label;
};

// Support is figured on at most 6,000: 19 % × 6,000 = 1,140. Above that the shown amount stays
// 1,140, while the flag is set and the label shows the uncapped figure, for example 19 % × 10,000
// = 1,900.
TEST_F(GuidelineSupportTest, IncomeCappedAtSixThousand) {
    WriteUniformTable("qmknoc1.");
    const CapCase cases[] = {{6000.00, 1140, false, ""},
                             {6000.01, 1140, true, "Beyond Guidelines: Actual % is $1,140.00"},
                             {10000.00, 1140, true, "Beyond Guidelines: Actual % is $1,900.00"}};
    for (const CapCase& c : cases) {
        ASSERT_TRUE(RunSupportSteps(session, c.ncm, 0).completed);
        EXPECT_NEAR(session.results.guidelineSupport, c.support, 1e-9) << c.ncm;
        EXPECT_DOUBLE_EQ(session.results.beyondGuidelines, c.beyond ? 1 : 0) << c.ncm;
        EXPECT_EQ(session.display.beyondGuidelinesVisible, c.beyond) << c.ncm;
        if (c.beyond) {
            EXPECT_EQ(session.display.beyondGuidelinesText, c.label);
        }
        EXPECT_EQ(session.display.supportAmountText, "$1,140.00") << c.ncm;
    }
}

struct BandCase {
    const char* band;
    double ncm;
    double reduction;
    double adjusted;
    const char* shown;
};

// 1,000 falls in column 4, so 14 % gives 140, cut to 105, 98 or 91 by the three reductions; band
// texts other than the four listed get no cut.
TEST_F(GuidelineSupportTest, ExtraordinaryVisitation) {
    WriteUniformTable("qmknoc1.");
    const BandCase cases[] = {
        {"0 to 127", 1000, 0, 140, "$140.00"},
        {"128 to 147", 1000, 0.25, 105, "$105.00"},
        {"148 to 166", 1000, 0.30, 98, "$98.00"},
        {"167 and more", 1000, 0.35, 91, "$91.00"},
        // 60 reduced by 35 % is 39, raised to the minimum of 50.
        {"167 and more", 600, 0.35, 50, "$50.00"},
        // Minimum support is not reduced.
        {"167 and more", 400, 0.35, 50, "$50.00"},
        {"12", 1000, 0, 140, "$140.00"},
        {"200 and more", 1000, 0, 140, "$140.00"},
    };
    for (const BandCase& c : cases) {
        session.caseRecord.visitationBand = c.band;
        ASSERT_TRUE(RunSupportSteps(session, c.ncm, 0).completed);
        EXPECT_DOUBLE_EQ(session.results.visitationReduction, c.reduction) << c.band << " " << c.ncm;
        EXPECT_NEAR(session.results.adjustedSupport, c.adjusted, 1e-9) << c.band << " " << c.ncm;
        EXPECT_EQ(session.display.supportAmountText, c.shown) << c.band << " " << c.ncm;
    }
}

// Both counts read qmknoc5.; with cells of 30 + column, the 0.36 result puts 2,500 in column 6.
TEST_F(GuidelineSupportTest, FiveAndFifteenChildrenShareTheLastTable) {
    folder.write("qmknoc5.", testing::GuidelineTableText([](int, int c) { return 30 + c; }));
    for (const char* children : {"5", "15"}) {
        session.caseRecord.childrenForSupport = children;
        ASSERT_TRUE(RunSupportSteps(session, 2500, 1000).completed) << children;
        EXPECT_DOUBLE_EQ(session.results.guidelinePercentage, 0.36) << children;
    }
}

}  // namespace
}  // namespace qm
