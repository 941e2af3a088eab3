// The document commands with the real calculation pass on a copy of the
// shipped data folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "calc/calculation_pass.h"
#include "text/number_masks.h"
#include "documents/cover_page.h"
#include "documents/fake_document_viewer.h"
#include "documents/financial_affidavit.h"
#include "text/plain_number.h"
#include "documents/worksheet_form2.h"
#include "text/cp1252.h"
#include "text/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"
#include "app/session/session_pass.h"

namespace qm {
namespace {

// What the case looked like when a message was shown, so a test can tell
// that the case was put back before the user heard of the failure.
class SnapshotDialogs : public testing::ScriptedDialogs {
public:
    // The session is held by reference, so it must outlive these dialogs. The fixture declares
    // `session` before `dialogs`, so it is built first and destroyed last.
    explicit SnapshotDialogs(const Session& session) : session_(session) {}
    // The case's child count and results are recorded at the moment a message appears, then the
    // base class is called so messages() still lists the text.
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        childrenWhenShown = session_.caseRecord.childrenForSupport;
        resultsWhenShown = session_.results;
        ScriptedDialogs::ShowMessage(text, title, icon);
    }
    std::string childrenWhenShown;
    CalcResults resultsWhenShown;

private:
    // A reference, not a copy, so each snapshot sees the session as it is when the message is
    // shown.
    const Session& session_;
};

// The values a pass writes, for comparing a case before and after a document.
struct PassState {
    std::string children;
    std::string ncCredit;
    std::string cCredit;
    CalcResults results;
    std::string supportShown;

    // The five values here are what a pass or a document command may change: the child count, both
    // parties' additional federal credit amounts, the results and the support amount on screen.
    // The defaulted == compares all five.
    explicit PassState(const Session& s)
        : children(s.caseRecord.childrenForSupport),
          ncCredit(s.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount),
          cCredit(s.caseRecord.creditsOf(Party::C).additionalFederalCredit.amount),
          results(s.results),
          supportShown(s.display.supportAmountText) {}

    bool operator==(const PassState&) const = default;
};

// Expected amounts use the same Dollar mask the documents print with, so the searched text matches
// character for character.
std::string Dollar(double v) { return FormatNumber(v, Mask::Dollar); }

class GenerateWithPass : public ::testing::Test {
protected:
    // The NC parent earns 52,000.00 with 480.00 in union dues and the C parent 14,000.00 with two
    // children for EIC and tax purposes. Support is sought for 3 children in the "148 to 166"
    // visitation band.
    GenerateWithPass() {
        session.dataPath = data.str();
        ParentInputs& nc = session.caseRecord.parent(Party::NC);
        nc.name = "John Smith";
        nc.wageIncome = "52000.00";
        nc.unionDues = "480.00";
        ParentInputs& c = session.caseRecord.parent(Party::C);
        c.name = "Mary Smith";
        c.wageIncome = "14000.00";
        c.eicChildren = "2";
        c.taxDependentChildren = "2";
        session.caseRecord.childrenForSupport = "3";
        session.caseRecord.visitationBand = "148 to 166";
        // The main screen has run its pass before any document is chosen.
        EXPECT_TRUE(RunCalculationPass(session).completed);
    }

    // The document as delivered, back in memory's UTF-8.
    static std::string Delivered(const GenerationOutcome& outcome) {
        // A missing delivery file reads as "", so the find checks after this fail instead of
        // throwing.
        EXPECT_TRUE(outcome.delivery.written);
        return Cp1252ToUtf8(ReadFileBytes(outcome.delivery.path).value_or(""));
    }

    // The figures of a pass run by hand with `children`.
    CalcResults PassWithChildren(int children) const {
        // The pass runs on a copy, so the fixture's case and results stay as the document command
        // will find them.
        Session copy = session;
        copy.caseRecord.childrenForSupport = std::to_string(children);
        EXPECT_TRUE(RunCalculationPass(copy).completed);
        return copy.results;
    }

    testing::DataFolderCopy data;
    Session session;
    testing::FakeDocumentViewer viewer;
    // Declared last because it binds to `session` at construction.
    SnapshotDialogs dialogs{session};
};

TEST_F(GenerateWithPass, Form2PrintsFewerChildrenFiguresOfPassesWithThoseCountsAndLeavesTheCase) {
    const PassState before(session);
    const CalcResults two = PassWithChildren(2);
    const CalcResults one = PassWithChildren(1);
    // The two rows must differ, or the checks could not tell a 2-child figure from a 1-child one.
    ASSERT_NE(two.guidelineSupport, one.guidelineSupport);

    const GenerationOutcome outcome = GenerateDocument(DocumentKind::WorksheetForm2, session, viewer, dialogs);
    ASSERT_TRUE(outcome.composed);
    EXPECT_EQ(outcome.delivery.path, JoinDataPath(session.dataPath, "~form2.tmp"));
    const std::string text = Delivered(outcome);
    for (const CalcResults* row : {&two, &one}) {
        // guidelinePercentage is a fraction, so it is scaled by 100 before it is printed with a
        // percent sign.
        const std::string percent = PlainNumber(row->guidelinePercentage * 100);
        // \\par and \\tab in these C++ strings are the RTF control words \par and \tab as they
        // appear in the document.
        EXPECT_NE(text.find("Guideline Percentage:  " + percent + "%\\par\\par"), std::string::npos) << percent;
        EXPECT_NE(text.find("\\tab " + percent + "%\\tab X\\tab " + Dollar(row->of(Party::NC).netMonthlyIncome) +
                            "\\tab =  \\tab " + Dollar(row->guidelineSupport)),
                  std::string::npos);
        // The worksheet's own visitation figure agrees with the pass's.
        EXPECT_NE(text.find("  /  " + Dollar(row->adjustedSupport) + " Adjusted"), std::string::npos);
    }
    // The header still gives the case's own count of 3 while the rows use the smaller counts.
    EXPECT_NE(text.find("Number of Children for Whom Support is Sought: 3\\par"), std::string::npos);
    // After the document, the case, its results and the screen text equal what they were before.
    EXPECT_EQ(PassState(session), before);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GenerateWithPass, Form2LeavesItsPassSupportAmountOnScreen) {
    // Clearing the text first shows that generating Form 2 writes it back: the adjusted support of
    // the session's own 3-child pass.
    session.display.supportAmountText.clear();
    ASSERT_TRUE(GenerateDocument(DocumentKind::WorksheetForm2, session, viewer, dialogs).composed);
    EXPECT_EQ(session.display.supportAmountText, Dollar(session.results.adjustedSupport));
}

TEST_F(GenerateWithPass, Form2RefusesSplitCustodyAndChangesNothing) {
    // A splitMode of 2.0 makes this case split custody, as the refusal message shows.
    session.caseRecord.split.splitMode = 2.0;
    const PassState before(session);
    const GenerationOutcome outcome = GenerateDocument(DocumentKind::WorksheetForm2, session, viewer, dialogs);
    EXPECT_FALSE(outcome.composed);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"This form cannot be used for Split Custody."});
    // Nothing reached the viewer, so no preview was opened.
    EXPECT_TRUE(viewer.calls.empty());
    EXPECT_EQ(PassState(session), before);
}

// A table that fails for a smaller count only: the case is restored before
// the error is shown, and no document is delivered.
class Form2FailingTable : public GenerateWithPass, public ::testing::WithParamInterface<bool> {};

TEST_P(Form2FailingTable, RestoresTheCaseBeforeReportingThePassThatFailed) {
    // The table is looked up by the name "qmknoc2." as it stands; the * requires that the folder
    // copy holds it.
    const std::string table = *FindDataFile(session.dataPath, "qmknoc2.");
    if (GetParam()) {
        std::filesystem::remove(table);
    } else {
        // The file is overwritten under its own name, so it is still found but holds a line whose
        // last field is not a number.
        data.write(std::filesystem::path(table).filename().string(), "100,21.3,oops\r\n");
    }
    const PassState before(session);
    const GenerationOutcome outcome = GenerateDocument(DocumentKind::WorksheetForm2, session, viewer, dialogs);
    EXPECT_FALSE(outcome.composed);
    EXPECT_FALSE(outcome.pass.completed);
    EXPECT_TRUE(outcome.pass.dataRecoveryNeeded);
    EXPECT_EQ(outcome.pass.failedTable, "qmknoc2.");
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"An error occured generating Worksheet Form #2.  Error code: 20, 8"});
    // At the time of the message the child count was already back to 3 and the results were the
    // originals, so the restore came before the message.
    EXPECT_EQ(dialogs.childrenWhenShown, "3");
    EXPECT_EQ(dialogs.resultsWhenShown, before.results);
    EXPECT_EQ(PassState(session), before);
    EXPECT_TRUE(viewer.calls.empty());
    // A failed pass leaves no partial ~form2.tmp in the data folder.
    EXPECT_FALSE(std::filesystem::exists(data.file("~form2.tmp")));
}

// true removes the table and false damages it, so both failure kinds are covered.
INSTANTIATE_TEST_SUITE_P(RemovedOrDamaged, Form2FailingTable, ::testing::Bool());

TEST_F(GenerateWithPass, CoverPageIsDeliveredAsTheCurrentDocument) {
    // With the C parent as petitioner, her name comes first in the caption below.
    session.caseRecord.forms.petitionerParty = "C";
    const DeliveryResult result = GenerateCoverPage(session, viewer, dialogs);
    EXPECT_TRUE(result.previewed);
    EXPECT_EQ(result.path, JoinDataPath(session.dataPath, "~Cover_Page.tmp"));
    const std::string text = Cp1252ToUtf8(ReadFileBytes(result.path).value_or(""));
    EXPECT_NE(text.find("In Re:  the Marriage of Mary Smith and John Smith"), std::string::npos);
}

TEST_F(GenerateWithPass, AffidavitKeepsItsTotalAssetsThroughLaterPasses) {
    AffidavitRecord& a = session.caseRecord.affidavit;
    //                       columns 1-32          33 36-46           47-58
    a.AssetLines[0].lines = {std::string("House") + std::string(27, ' ') + "J  " + "     850.00" +
                             "      620.00"};
    // The NC parent's attorney retainer of 1,500.00 is part of the affidavit's figures too.
    a.attorneyRetainerFee[Index(Party::NC)] = "1500.00";

    const GenerationOutcome outcome = GenerateDocument(DocumentKind::FinancialAffidavit, session, viewer, dialogs);
    ASSERT_TRUE(outcome.composed);
    EXPECT_EQ(outcome.delivery.path, JoinDataPath(session.dataPath, "~Financial_Affidavit.tmp"));
    // The expected 1,730.00 equals the line's 850.00 less its 620.00, plus the 1,500.00 retainer.
    EXPECT_NE(Delivered(outcome).find("TOTAL ASSETS:\\tab $1,730.00"), std::string::npos);
    EXPECT_DOUBLE_EQ(session.results.affidavitTotalAssets, 1730.0);

    session.caseRecord.parent(Party::NC).wageIncome = "60000.00";
    // A later pass with a changed wage leaves affidavitTotalAssets as the document set it.
    ASSERT_TRUE(RunCalculationPass(session).completed);
    EXPECT_DOUBLE_EQ(session.results.affidavitTotalAssets, 1730.0);
}

// The table to remove, the NC filing status and wage used for the case, and the message expected
// when the affidavit fails.
struct FailedTable {
    const char* table;
    const char* ncFilingStatus;
    const char* ncWage;
    const char* message;
};

class AffidavitFailedTable : public GenerateWithPass, public ::testing::WithParamInterface<FailedTable> {};

// Neither a pass that stopped nor one that went on without a credit it could
// not read gives figures for a sworn document.
TEST_P(AffidavitFailedTable, IsReportedAndNotDelivered) {
    ParentInputs& nc = session.caseRecord.parent(Party::NC);
    nc.filingStatus = GetParam().ncFilingStatus;
    nc.wageIncome = GetParam().ncWage;
    nc.eicChildren = "1";
    // The pass runs while every table is present, so the case holds good results before one table
    // is taken away.
    ASSERT_TRUE(RunCalculationPass(session).completed);
    // The table is removed only after that pass, so only the affidavit's own pass meets the gap.
    std::filesystem::remove(*FindDataFile(session.dataPath, GetParam().table));
    const PassState before(session);
    const GenerationOutcome outcome = GenerateDocument(DocumentKind::FinancialAffidavit, session, viewer, dialogs);
    EXPECT_FALSE(outcome.composed);
    EXPECT_TRUE(outcome.pass.dataRecoveryNeeded);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(PassState(session), before);
    EXPECT_TRUE(viewer.calls.empty());
}

// The two cases remove a different table with different NC inputs, and each expects its own error
// code in the message.
INSTANTIATE_TEST_SUITE_P(
    Tables, AffidavitFailedTable,
    ::testing::Values(
        FailedTable{"qmknoc3.", "Single", "52000.00",
                    "An error occured generating the Financial Affidavit.  Error code: 20, 0"},
        FailedTable{"qmk7#2.txt", "Joint", "20000.00",
                    "An error occured generating the Financial Affidavit.  Error code: 5, 0"}));

}  // namespace
}  // namespace qm
