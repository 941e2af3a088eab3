// The Analysis on the real calculation pass and the shipped tables.
#include <gtest/gtest.h>

#include "documents/analysis_expectations.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/calculation_pass.h"
#include "text/number_masks.h"
#include "documents/analysis_columns.h"
#include "app/documents/analysis_production.h"
#include "app/documents/analysis_production.h"
#include "documents/fake_document_viewer.h"
#include "support/document_paragraphs.h"
#include "support/rtf_checks.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"

namespace qm {
namespace {

// Builds a case with real incomes in a copied data folder so the real calculation pass and shipped
// tables run. The noncustodial parent claims both of the two support children, and the custodial
// parent claims none.
class AnalysisWithPassTest : public ::testing::Test {
protected:
    testing::DataFolderCopy data;
    Session session;

    AnalysisWithPassTest() {
        session.dataPath = data.str();
        ParentInputs& nc = session.caseRecord.parent(Party::NC);
        ParentInputs& c = session.caseRecord.parent(Party::C);
        nc.name = "Alan Reed";
        nc.wageIncome = "52000.00";
        nc.taxDependentChildren = "2";
        c.name = "Beth Reed";
        c.wageIncome = "21000.00";
        c.taxDependentChildren = "0";
        session.caseRecord.childrenForSupport = "2";
    }

    // Runs the real pass on the session and reports only whether it completed.
    bool Pass() { return RunCalculationPass(session).completed; }

    // Deletes the five files qmknoc1. to qmknoc5. from the copied folder, so later passes that
    // read one of them cannot find it.
    void RemoveGuidelineTables() {
        for (int n = 1; n <= 5; ++n) {
            std::filesystem::remove(data.file("qmknoc" + std::to_string(n) + "."));
        }
    }

    // Compares the case and results with a copy taken earlier, so any scenario value left behind
    // fails the test.
    void ExpectUnchanged(const Session& before) {
        testing::ExpectSessionAsBefore(before, session);
    }
};

TEST_F(AnalysisWithPassTest, CaseAndResultsAsBeforeAndScenariosDiffer) {
    ASSERT_TRUE(Pass());
    const Session before = session;
    // PrepareAnalysis gets the pass function and reruns it per scenario, yet afterwards the
    // session must match the copy taken before the call.
    const PreparedAnalysis prepared = PrepareAnalysis(session, RunCalculationPass);
    ASSERT_TRUE(prepared.ready) << prepared.errorMessage;
    ExpectUnchanged(before);

    // The split as entered prints the figures of the case itself.
    const CalcResults& r = before.results;
    const std::vector<std::string> p = testing::Paragraphs(prepared.text);
    // The entered split, 2 and 0, must print the session's own net incomes and support, formatted
    // by FormatColumn, as three consecutive paragraphs.
    EXPECT_TRUE(testing::HasParagraphsInARow(
        p, {"Noncustodial claims 2 and custodial claims 0",
            "Net Monthly Income\t" + FormatColumn(r.of(Party::NC).netMonthlyIncome) + "\t" +
                FormatColumn(r.of(Party::C).netMonthlyIncome),
            "Monthly Child Support Amount\t" + FormatColumn(r.guidelineSupport)}));

    // Giving the noncustodial parent no dependents lowers his net income.
    const auto none = std::find(p.begin(), p.end(), "Noncustodial claims 0 and custodial claims 2");
    ASSERT_NE(none, p.end());
    ASSERT_NE(none + 1, p.end());
    EXPECT_TRUE(none[1].starts_with("Net Monthly Income\t"));
    // The paragraph after the 0-and-2 heading must be an income line whose noncustodial figure
    // differs from the entered split's.
    EXPECT_FALSE(none[1].starts_with("Net Monthly Income\t" + FormatColumn(r.of(Party::NC).netMonthlyIncome)));
    // Scenario #1 appears and Scenario #2 does not, so these counts produce exactly one
    // alternate-year scenario.
    EXPECT_TRUE(testing::AnyContains(p, "Scenario #1 "));
    EXPECT_FALSE(testing::AnyContains(p, "Scenario #2 "));
}

TEST_F(AnalysisWithPassTest, NoAnalysisWhenAPassWentOnWithoutItsCreditTable) {
    // The noncustodial parent's credit table is gone: the pass goes on with
    // no credit for him, but figures without it must not be printed.
    session.caseRecord.parent(Party::NC).wageIncome = "15000.00";
    session.caseRecord.parent(Party::NC).eicChildren = "1";
    session.caseRecord.parent(Party::C).filingStatus = "Joint";
    ASSERT_TRUE(Pass());
    const Session before = session;
    // The credit table is removed only after the pass has completed, so the analysis's own opening
    // pass is the first to miss it.
    std::filesystem::remove(data.file("qmk7#1.txt"));

    testing::ScriptedDialogs dialogs;
    testing::FakeDocumentViewer viewer;
    const AnalysisOutcome outcome = GenerateAnalysis(session, viewer, dialogs);
    EXPECT_FALSE(outcome.prepared.ready);
    EXPECT_TRUE(outcome.prepared.dataRecoveryNeeded);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The message carries step 5 and the opening-pass section. No analysis file is left behind,
    // and the session is as before.
    EXPECT_EQ(dialogs.messages()[0],
              DocumentErrorMessage(DocumentKind::Analysis, 5, static_cast<int>(AnalysisSection::OpeningPass)));
    EXPECT_FALSE(std::filesystem::exists(data.file("~analysis.tmp")));
    ExpectUnchanged(before);
}

TEST_F(AnalysisWithPassTest, TablesGoneDuringTheAnalysis) {
    ASSERT_TRUE(Pass());
    const Session before = session;
    RemoveGuidelineTables();
    // The opening pass already needs the table: nothing is composed.
    const PreparedAnalysis prepared = PrepareAnalysis(session, RunCalculationPass);
    EXPECT_FALSE(prepared.ready);
    EXPECT_TRUE(prepared.dataRecoveryNeeded);
    EXPECT_EQ(prepared.errorMessage.rfind(DocumentErrorPrefix(DocumentKind::Analysis), 0), 0u);
    // After the failure, the entered noncustodial count is back at 2.
    EXPECT_EQ(session.caseRecord.parent(Party::NC).taxDependentChildren, "2");
}

TEST_F(AnalysisWithPassTest, TableNeededOnlyForSomeSplitsRestoresTheCase) {
    // A prior support obligation that brings the noncustodial net monthly
    // income just under the minimum-support limit when he claims nobody, so
    // that only the scenarios where he claims children read a table.
    session.caseRecord.parent(Party::NC).taxDependentChildren = "0";
    session.caseRecord.parent(Party::C).taxDependentChildren = "2";
    ASSERT_TRUE(Pass());
    const double withoutChildren = session.results.of(Party::NC).netMonthlyIncome;
    session.caseRecord.parent(Party::NC).priorChildSupport =
        FormatNumber((withoutChildren - 480) * 12, Mask::Plain);
    ASSERT_TRUE(Pass());
    ASSERT_LT(session.results.of(Party::NC).netMonthlyIncome, 501);
    RemoveGuidelineTables();
    ASSERT_TRUE(Pass());  // no table read at this income
    const Session before = session;

    const PreparedAnalysis prepared = PrepareAnalysis(session, RunCalculationPass);

    EXPECT_FALSE(prepared.ready);
    EXPECT_TRUE(prepared.dataRecoveryNeeded);
    EXPECT_EQ(prepared.errorMessage.rfind(DocumentErrorPrefix(DocumentKind::Analysis), 0), 0u);
    // The message ends with ", 13", the same section code the runner test expects for a stop among
    // the claim splits.
    EXPECT_TRUE(prepared.errorMessage.ends_with(", 13"));
    ExpectUnchanged(before);
}

TEST_F(AnalysisWithPassTest, GeneratedAndDeliveredAsTheAnalysisFile) {
    ASSERT_TRUE(Pass());
    testing::FakeDocumentViewer viewer;
    testing::ScriptedDialogs dialogs;
    const AnalysisOutcome outcome = GenerateAnalysis(session, viewer, dialogs);
    ASSERT_TRUE(outcome.delivery.written);
    EXPECT_TRUE(outcome.delivery.previewed);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(std::filesystem::path(outcome.delivery.path).filename(), "~analysis.tmp");
    const std::string written = data.read("~analysis.tmp");
    // The delivered file is the prepared text plus a trailing CRLF, and its braces must balance.
    EXPECT_EQ(written, outcome.prepared.text + "\r\n");
    EXPECT_TRUE(testing::BracesBalanced(written));
}

TEST_F(AnalysisWithPassTest, FailureShownAndNothingWritten) {
    ASSERT_TRUE(Pass());
    RemoveGuidelineTables();
    testing::FakeDocumentViewer viewer;
    testing::ScriptedDialogs dialogs;
    const AnalysisOutcome outcome = GenerateAnalysis(session, viewer, dialogs);
    EXPECT_FALSE(outcome.delivery.written);
    EXPECT_TRUE(outcome.prepared.dataRecoveryNeeded);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].rfind(DocumentErrorPrefix(DocumentKind::Analysis), 0), 0u);
    // On failure the viewer is never called and no analysis file is written.
    EXPECT_TRUE(viewer.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(data.file("~analysis.tmp")));
}

}  // namespace
}  // namespace qm
