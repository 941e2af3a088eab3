/*
 * Checks RunAnalysisScenarios and PrepareAnalysis against ModelPass, a pass whose figures are
 * simple functions of the tax dependent counts. The runner is expected to rerun the pass once per
 * claim split and per alternate year by rewriting the counts, and to collect the figures. It must
 * then put back the case and results and run the pass on the entered counts, whether it finished
 * or stopped. Each test copies the Session first and compares it afterwards with
 * ExpectSessionAsBefore.
 */
#include "app/documents/analysis_runner.h"

#include <gtest/gtest.h>

#include "documents/analysis_expectations.h"

#include <functional>
#include <string>
#include <vector>

#include "text/amount_text.h"
#include "app/documents/analysis_production.h"
#include "app/session/session.h"

namespace qm {
namespace {

// Reads the leading number of a parent's tax dependent count text, which is how the model learns
// the split each run was given.
int Count(const Session& s, Party p) {
    return static_cast<int>(LeadingNumber(s.caseRecord.parent(p).taxDependentChildren));
}

// A model of the calculation pass whose figures follow the tax dependent
// counts in a known way, so the runner's bookkeeping can be checked.
struct ModelPass {
    std::vector<ClaimSplit> seen;
    // By default no split stops the pass; tests replace this to make chosen splits fail.
    std::function<bool(const ClaimSplit&)> stopsFor = [](const ClaimSplit&) { return false; };
    bool keepsAValueFromThePreviousPass = false;
    double previousNoncustodialCount = 0;

    // Worked figures: split {2, 0} gives noncustodial net 2100, custodial 1500 and support 0.2 ×
    // 2100 + 0 = 420. Split {0, 2} gives 2000, 1580 and 402.
    static double NoncustodialNet(const ClaimSplit& s) { return 2000 + 50 * s.noncustodial; }
    static double CustodialNet(const ClaimSplit& s) { return 1500 + 40 * s.custodial; }
    static double Support(const ClaimSplit& s) { return 0.2 * NoncustodialNet(s) + s.custodial; }

    PassOutcome operator()(Session& session) {
        const ClaimSplit split{Count(session, Party::NC), Count(session, Party::C)};
        seen.push_back(split);
        CalcResults& r = session.results;
        // Cleared first, so only a completed pass leaves support text, and a leftover from a
        // scenario shows up in the comparison.
        session.display.supportAmountText.clear();
        // The pass writes the child tax credit into the case.
        session.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount =
            std::to_string(1000 * split.noncustodial) + ".00";
        session.caseRecord.creditsOf(Party::C).additionalFederalCredit.amount =
            std::to_string(1000 * split.custodial) + ".00";
        r.of(Party::NC).netMonthlyIncome = NoncustodialNet(split);
        r.of(Party::C).netMonthlyIncome = CustodialNet(split);
        // When set, federal tax records the noncustodial count of the previous call, so this
        // result depends on call order and not only on the counts.
        if (keepsAValueFromThePreviousPass) {
            r.of(Party::NC).federalTax = previousNoncustodialCount;
            previousNoncustodialCount = split.noncustodial;
        }
        // A stop clears the support amount and returns step 20, data recovery needed and a failed
        // table name.
        if (stopsFor(split)) {
            r.guidelineSupport.clear();
            PassOutcome stopped;
            stopped.completed = false;
            stopped.stoppedAtStep = 20;
            stopped.dataRecoveryNeeded = true;
            stopped.failedTable = "qmknoc1.";
            return stopped;
        }
        r.guidelineSupport = Support(split);
        session.display.supportAmountText = "$" + std::to_string(Support(split));
        return {};
    }
};

class AnalysisRunnerTest : public ::testing::Test {
protected:
    Session session;
    ModelPass model;

    // The lambda captures this, so every call records into the same seen list and uses the test's
    // current stopsFor.
    CalculationPassFunction Pass() {
        return [this](Session& s) { return model(s); };
    }

    void SetCounts(const char* noncustodial, const char* custodial) {
        session.caseRecord.parent(Party::NC).taxDependentChildren = noncustodial;
        session.caseRecord.parent(Party::C).taxDependentChildren = custodial;
        // Runs the model once so results and credits match the entered counts before the copy is
        // taken. Clearing seen then leaves only the runner's calls recorded.
        model(session);  // the opening pass
        model.seen.clear();
    }

    void ExpectUnchanged(const Session& before) {
        testing::ExpectSessionAsBefore(before, session);
    }
};

TEST_F(AnalysisRunnerTest, CollectsEverySplitAndAlternateYearThenRestores) {
    SetCounts("2", "0");
    const Session before = session;
    const ScenarioRun run = RunAnalysisScenarios(session, Pass());

    ASSERT_TRUE(run.completed);
    // Two children make three splits, 0–2, 1–1 and 2–0, each summing to 2.
    ASSERT_EQ(run.figures.claimSplits.size(), 3u);
    for (const ClaimSplitFigures& f : run.figures.claimSplits) {
        EXPECT_EQ(f.split.noncustodial + f.split.custodial, 2);
        EXPECT_EQ(f.noncustodialNetMonthlyIncome, ModelPass::NoncustodialNet(f.split));
        EXPECT_EQ(f.custodialNetMonthlyIncome, ModelPass::CustodialNet(f.split));
        EXPECT_EQ(f.guidelineSupport, ModelPass::Support(f.split));
    }
    ASSERT_EQ(run.figures.alternateYears.size(), 1u);
    const AlternateYearFigures& year = run.figures.alternateYears[0];
    // For entered counts 2 and 0, the first year gives the custodial parent both children (support
    // 402) and the second gives them to the noncustodial parent (420).
    EXPECT_EQ(year.firstYearSupport, ModelPass::Support({0, 2}));
    EXPECT_EQ(year.secondYearSupport, ModelPass::Support({2, 0}));

    // The last pass ran on the counts as entered.
    ASSERT_FALSE(model.seen.empty());
    EXPECT_EQ(model.seen.back(), (ClaimSplit{2, 0}));
    ExpectUnchanged(before);
}

struct DeclineCase {
    const char* name;
    std::function<void(CaseRecord&)> change;
    ClaimAnalysisDecline expected;
};

class AnalysisDeclineTest : public AnalysisRunnerTest,
                            public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(AnalysisDeclineTest, SplitComparisonLeftOutAlternateYearsKept) {
    GetParam().change(session.caseRecord);
    SetCounts("1", "2");
    const Session before = session;
    const ScenarioRun run = RunAnalysisScenarios(session, Pass());
    EXPECT_EQ(run.figures.decline, GetParam().expected);
    // Any decline leaves the split list empty, while both alternate years are still computed.
    EXPECT_EQ(run.figures.claimSplits.empty(), GetParam().expected != ClaimAnalysisDecline::None);
    EXPECT_EQ(run.figures.alternateYears.size(), 2u);
    ExpectUnchanged(before);
}

// Split modes 1 and 2, a visitation band, frozen credits, and federal, state or FICA overrides
// each decline the split comparison; an EIC override alone does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisDeclineTest,
    ::testing::Values(
        DeclineCase{"plain", [](CaseRecord&) {}, ClaimAnalysisDecline::None},
        DeclineCase{"split", [](CaseRecord& c) { c.split.splitMode = 2; },
                    ClaimAnalysisDecline::SplitCustody},
        DeclineCase{"oldSplit", [](CaseRecord& c) { c.split.splitMode = 1; },
                    ClaimAnalysisDecline::SplitCustody},
        DeclineCase{"visitation", [](CaseRecord& c) { c.visitationBand = "148 to 166"; },
                    ClaimAnalysisDecline::ExtraordinaryVisitation},
        DeclineCase{"frozen", [](CaseRecord& c) { c.freezeChildTaxCredit = true; },
                    ClaimAnalysisDecline::FrozenTaxCredits},
        DeclineCase{"federal",
                    [](CaseRecord& c) { c.overridesOf(Party::NC).federalTaxOverride = "0.00"; },
                    ClaimAnalysisDecline::TaxOverrides},
        DeclineCase{"iowa",
                    [](CaseRecord& c) { c.overridesOf(Party::C).stateTaxOverride = "12.00"; },
                    ClaimAnalysisDecline::TaxOverrides},
        DeclineCase{"fica", [](CaseRecord& c) { c.overridesOf(Party::C).ficaOverride = "1.00"; },
                    ClaimAnalysisDecline::TaxOverrides},
        DeclineCase{"eicIsNoTaxOverride",
                    [](CaseRecord& c) { c.overridesOf(Party::NC).eicOverride = "5.00"; },
                    ClaimAnalysisDecline::None}),
    [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    bool frozen;  // leaves out the splits, so the alternate years meet the stop
    ClaimSplit stopsAt;
    AnalysisSection section;
    bool tableGone = false;  // every pass from the first scenario on stops
};

class AnalysisStopTest : public AnalysisRunnerTest,
                         public ::testing::WithParamInterface<StopCase> {};

TEST_P(AnalysisStopTest, CaseAndResultsPutBackBeforeTheFailureIsReported) {
    session.caseRecord.freezeChildTaxCredit = GetParam().frozen;
    SetCounts("1", "1");
    const Session before = session;
    const ClaimSplit stopsAt = GetParam().stopsAt;
    const bool tableGone = GetParam().tableGone;
    // With tableGone every pass stops whatever its split; otherwise only the named split stops.
    model.stopsFor = [stopsAt, tableGone](const ClaimSplit& s) { return tableGone || s == stopsAt; };

    const ScenarioRun run = RunAnalysisScenarios(session, Pass());

    EXPECT_FALSE(run.completed);
    EXPECT_EQ(run.failedSection, GetParam().section);
    EXPECT_EQ(run.failedPass.stoppedAtStep, 20);
    EXPECT_TRUE(run.dataRecoveryNeeded);
    // A pass ran again on the counts as entered after the stop.
    ASSERT_GE(model.seen.size(), 2u);
    EXPECT_EQ(model.seen.back(), (ClaimSplit{1, 1}));
    ExpectUnchanged(before);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, AnalysisStopTest,
    ::testing::Values(StopCase{"inSplits", false, {2, 0}, AnalysisSection::ClaimSplits},
                      StopCase{"inAlternateYears", true, {2, 0}, AnalysisSection::AlternateYears},
                      StopCase{"tableGone", false, {0, 2}, AnalysisSection::ClaimSplits, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisRunnerTest, FinalPassKeepingAScenarioValueGivesBackTheEarlierResults) {
    model.keepsAValueFromThePreviousPass = true;
    SetCounts("0", "3");
    model(session);  // the value now reflects the counts as entered
    const Session before = session;
    // The final pass on the entered counts sets federal tax to the count of the scenario pass
    // before it. The session matches the copy only if the results from before the scenarios are
    // put back.
    const ScenarioRun run = RunAnalysisScenarios(session, Pass());
    EXPECT_TRUE(run.completed);
    ExpectUnchanged(before);
}

TEST_F(AnalysisRunnerTest, PreparationMarksTheDocumentAndReportsAStop) {
    SetCounts("2", "0");
    // For counts 2 and 0, {1, 1} is reached only among the claim splits, so the stop falls in that
    // section.
    model.stopsFor = [](const ClaimSplit& s) { return s == ClaimSplit{1, 1}; };
    const Session before = session;
    const PreparedAnalysis prepared = PrepareAnalysis(session, Pass());
    EXPECT_FALSE(prepared.ready);
    EXPECT_TRUE(prepared.text.empty());
    EXPECT_TRUE(prepared.dataRecoveryNeeded);
    // Step 20 comes from the model's stop, and 13 is the code for the claim-split section.
    EXPECT_EQ(prepared.errorMessage, "An error occured generating the analysis. Error code: 20, 13");
    ExpectUnchanged(before);
}

TEST_F(AnalysisRunnerTest, PreparationStopsWhenTheOpeningPassStops) {
    SetCounts("1", "0");
    model.stopsFor = [](const ClaimSplit&) { return true; };
    const PreparedAnalysis prepared = PrepareAnalysis(session, Pass());
    EXPECT_FALSE(prepared.ready);
    // Only the opening pass ran: a stop there ends preparation before any scenario, and the
    // message reports section code 1.
    EXPECT_EQ(model.seen.size(), 1u);
    EXPECT_EQ(prepared.errorMessage, "An error occured generating the analysis. Error code: 20, 1");
}

TEST_F(AnalysisRunnerTest, PreparedTextIsAWholeDocument) {
    SetCounts("2", "0");
    const PreparedAnalysis prepared = PrepareAnalysis(session, Pass());
    ASSERT_TRUE(prepared.ready);
    // The text must be a whole RTF document, from the header to the closing brace, with paragraphs
    // ending in \par.
    EXPECT_TRUE(prepared.text.starts_with("{\\rtf1\\ansi \\deflang1033\\deff0"));
    EXPECT_TRUE(prepared.text.ends_with("}"));
    EXPECT_NE(prepared.text.find("Noncustodial claims 1 and custodial claims 1\\par"),
              std::string::npos);
}

}  // namespace
}  // namespace qm
