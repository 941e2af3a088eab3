/*
 * Checks ResetCase and StartOver. ResetCase returns a case to its new-case defaults but fills the
 * filing details from the remembered lawyer file in the data folder. StartOver asks first and
 * resets only on yes. Every test starts from a filled session with split custody on, so the split
 * values and split display lines show whether they were cleared. After a reset the pass gives the
 * one-child minimum, which the tests read from the display text.
 */
#include "app/session/reset_case.h"

#include <gtest/gtest.h>

#include "case/affidavit_reset.h"
#include "case/forms_info_ops.h"
#include "files/remembered_lawyer.h"
#include "support/parties_filled_case.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"
#include "app/main_screen/start_over.h"

namespace qm {
namespace {

using testing::DataFolderCopy;
using testing::FilledCase;

// The split values and the display's "UnSplit" caption and visible payer line are set by hand, so
// a reset has to clear each of them itself.
Session FilledSession(const std::string& dataPath) {
    Session s;
    s.dataPath = dataPath;
    s.caseRecord = FilledCase();
    s.caseRecord.split.splitMode = 2;
    s.caseRecord.split.splitPayer = "NC";
    s.caseRecord.split.splitNetSupportText = "$150.00";
    s.display.splitButtonCaption = "UnSplit";
    s.display.payerLine = "Owed by Parent 1";
    s.display.payerLineVisible = true;
    return s;
}

TEST(ResetCase, ForgetsTheLastCasesAffidavitTotalAssets) {
    DataFolderCopy data;
    Session s = FilledSession(data.str());
    // A total left from the previous case must end up unset, not zero.
    s.results.affidavitTotalAssets = 125000.0;
    ResetCase(s);
    EXPECT_FALSE(s.results.affidavitTotalAssets.isSet());
}

TEST(ResetCase, EveryValueTakesItsNewCaseDefault) {
    DataFolderCopy data;
    FormsInfo remembered;
    remembered.countyWhereFiling = "Polk";
    remembered.lawyerName = "Ann Law";
    remembered.lawyerPin = "AT1";
    remembered.firmName = "Law Firm";
    remembered.firmFax = "";
    // An empty fax and filled reserved lines check that the remembered file round-trips as a
    // whole, since the reset forms must equal it except for role and petitioner.
    remembered.rememberedReserved = {"a", "b", "c", "d"};
    ASSERT_TRUE(WriteRememberedFile(remembered, data.str()));

    Session s = FilledSession(data.str());
    const PassOutcome outcome = ResetCase(s);
    EXPECT_TRUE(outcome.completed);

    // A default-constructed record is the reference for the parents' and overrides' new-case
    // values.
    const CaseRecord defaults;
    const CaseRecord& c = s.caseRecord;
    EXPECT_EQ(c.parents, defaults.parents);
    EXPECT_EQ(c.overrides, defaults.overrides);
    EXPECT_EQ(c.childrenForSupport, "1");
    EXPECT_EQ(c.visitationBand, "0 to 127");
    EXPECT_FALSE(c.keepSpousalSupportTaxable);
    EXPECT_FALSE(c.freezeChildTaxCredit);
    EXPECT_TRUE(c.showWeeklyAmountOnForm1);  // a documents option, kept
    for (Party p : kParties) {
        EXPECT_EQ(c.creditsOf(p).schoolDistrict, kNoSchoolDistrict);
        EXPECT_EQ(c.creditsOf(p).dependentsAge17AndOlder, "0");
        EXPECT_EQ(c.creditsOf(p).additionalStateCredit, DescribedAmount{});
    }

    // The remembered details come through unchanged; only the represented role and the petitioner
    // party take the new-case values "Petitioner" and "C".
    FormsInfo expectedForms = remembered;
    expectedForms.representedRole = "Petitioner";
    expectedForms.petitionerParty = "C";
    EXPECT_EQ(c.forms, expectedForms);

    AffidavitRecord expectedAffidavit;
    ResetAffidavit(expectedAffidavit);
    EXPECT_EQ(c.affidavit, expectedAffidavit);

    // Split mode stays set but off, so later code sees an explicit "not split" instead of an unset
    // mode.
    EXPECT_TRUE(c.split.splitMode.isSet());
    EXPECT_FALSE(c.split.isOn());
    EXPECT_EQ(c.split.splitPayer, "");
    EXPECT_EQ(c.split.splitNetSupportText, "0");
    EXPECT_EQ(s.display.splitButtonCaption, "Split");
    EXPECT_EQ(s.display.payerLine, "");
    EXPECT_FALSE(s.display.payerLineVisible);
    // One support child and no income: the minimum support.
    EXPECT_EQ(s.display.supportAmountText, "$50.00");
}

TEST(ResetCase, MissingRememberedFileIsSkippedSilently) {
    DataFolderCopy data;
    Session s = FilledSession(data.str());
    // Without the remembered file the reset still completes and the forms keep their plain
    // defaults.
    EXPECT_TRUE(ResetCase(s).completed);
    EXPECT_EQ(s.caseRecord.forms.lawyerName, "");
    EXPECT_EQ(s.caseRecord.forms.petitionerParty, "C");
}

TEST(ResetCase, ShortRememberedFileFillsWhatItHolds) {
    DataFolderCopy data;
    // Only county and lawyer name are present; the fields after them stay empty instead of failing
    // the read.
    data.write("QMKMEM.TXT", "Story\r\nBo Law\r\n");
    Session s = FilledSession(data.str());
    ResetCase(s);
    EXPECT_EQ(s.caseRecord.forms.countyWhereFiling, "Story");
    EXPECT_EQ(s.caseRecord.forms.lawyerName, "Bo Law");
    EXPECT_EQ(s.caseRecord.forms.firmName, "");
}

TEST(StartOver, NoKeepsEverythingIncludingSplitCustody) {
    DataFolderCopy data;
    Session s = FilledSession(data.str());
    const CaseRecord before = s.caseRecord;
    testing::ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {false};
    // Answering no returns without reset, and the case, including split custody and its caption,
    // stays exactly as before.
    EXPECT_FALSE(StartOver(s, dialogs).reset);
    EXPECT_EQ(s.caseRecord, before);
    EXPECT_EQ(s.display.splitButtonCaption, "UnSplit");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "CLEARING ALL INFORMATION!");
    EXPECT_EQ(dialogs.shown[0].text, "All information will be erased!\n\nDo you want to continue ?");
}

TEST(StartOver, YesResetsAndClearsTheSplitDisplay) {
    DataFolderCopy data;
    Session s = FilledSession(data.str());
    testing::ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    // On yes the reset also recalculates, so the display shows the minimum support and the split
    // caption returns to "Split".
    EXPECT_TRUE(StartOver(s, dialogs).reset);
    EXPECT_EQ(s.caseRecord.parent(Party::NC).name, "");
    EXPECT_EQ(s.display.splitButtonCaption, "Split");
    EXPECT_FALSE(s.display.payerLineVisible);
    EXPECT_EQ(s.display.supportAmountText, "$50.00");
}

}  // namespace
}  // namespace qm
