// Keeping the case being edited and offering it after a program that did
// not end normally.
#include "app/session/case_recovery.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "app/file_panel/client_file_open.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "files/recovery_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "text/data_folder.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using testing::DataFolderCopy;
using testing::ScriptedDialogs;
using testing::TempFolder;

// QM_TEST_SOURCE_DIR is supplied at build time so the example case files can be found from any
// working folder.
std::string SourcePath(const std::string& relative) { return std::string(QM_TEST_SOURCE_DIR) + "/" + relative; }

// A program that keeps `session`'s case under `caseFile` and is killed.
void KilledProgramKeeping(const std::string& state, const Session& session, const std::string& caseFile) {
    // The child claims a slot in the shared state folder, writes the recovery file and kills
    // itself with SIGKILL, so none of its clean-up runs and the file stays behind as an orphan. A
    // failed claim or write instead ends through _exit(1), which makes the parent's signal
    // assertion fail.
    const pid_t child = ::fork();
    if (child == 0) {
        auto slot = RecoverySlot::Claim(state);
        if (!slot || !slot->Write(ComposeRecoveryFile(session.caseRecord, session.results, caseFile)).written) {
            ::_exit(1);
        }
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

class CaseRecoveryTest : public ::testing::Test {
protected:
    // Each test works on a fresh copy of the data folder, so files written there do not leak
    // between tests.
    CaseRecoveryTest() { session.dataPath = data.str(); }

    // The example case as opened, then edited on every screen's record.
    Session EditedExample() {
        // The opened example is edited on several records, including a non-ASCII name, and then
        // recalculated and split-refreshed, so its results and display match what a running
        // program would keep.
        Session edited;
        edited.dataPath = data.str();
        ScriptedDialogs quiet;
        EXPECT_EQ(OpenClientFileAt(edited, quiet, SourcePath("examples/hartley-two-children.qmk")).status,
                  OpenStatus::Opened);
        CaseRecord& c = edited.caseRecord;
        c.parents[0].name = "Dana Hartley-Zo\u00eb";
        c.parents[1].wageIncome = "41234.00";
        c.childrenForSupport = "3";
        c.affidavit.attorneyRetainerFee[0] = "1500.00";
        c.affidavit.AssetLines[2] = {{"Savings account                  2500.00"}, true};
        c.forms.caseNotes = "Typed for half an hour";
        c.forms.qualifiedDependentChildren.push_back("Cleo                    04/01/01 Y N N Y");
        RunCalculationPass(edited);
        RefreshSplitCustody(edited);
        return edited;
    }

    DataFolderCopy data;
    TempFolder state;
    Session session;
    ScriptedDialogs dialogs;
};

TEST_F(CaseRecoveryTest, TheQuestionNamesTheLocalDateAndTime) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 14;
    when.tm_hour = 21;
    when.tm_min = 5;
    EXPECT_EQ(RestoreQuestion(::timegm(&when)), "Restore the unsaved case from 12/14/2026 9:05 PM?");
    when.tm_hour = 0;
    EXPECT_EQ(RestoreQuestion(::timegm(&when)), "Restore the unsaved case from 12/14/2026 12:05 AM?");
}

TEST_F(CaseRecoveryTest, TheCaseIsKeptWhileItDiffersFromTheOneOnDisk) {
    // Settled records the case as it stands on disk. Keep writes only when the case differs from
    // that and has changed since the last write, returning true when it wrote. When the case
    // matches the disk again, the kept file is removed.
    CaseKeeper keeper(RecoverySlot::Claim(state.str()));
    const std::string kept = keeper.keptCasePath();
    keeper.Settled(session.caseRecord, {});
    EXPECT_FALSE(keeper.Keep(session));
    EXPECT_FALSE(fs::exists(kept)) << "a new case holds nothing unsaved";

    session.caseRecord.parents[0].name = "Ana";
    EXPECT_TRUE(keeper.Keep(session));
    EXPECT_FALSE(keeper.Keep(session)) << "unchanged since: not written again";
    ASSERT_TRUE(fs::exists(kept));
    // A case never saved keeps an empty file name in the recovery file.
    EXPECT_EQ(SplitRecoveryFile(*ReadFileBytes(kept))->caseFile, "");

    session.caseRecord.parents[0].name.clear();
    EXPECT_FALSE(keeper.Keep(session));
    EXPECT_FALSE(fs::exists(kept)) << "back as on disk: nothing to keep";

    session.caseRecord.parents[0].name = "Ben";
    EXPECT_TRUE(keeper.Keep(session));
    keeper.Settled(session.caseRecord, "/cases/ben.qmk");  // saved
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_FALSE(keeper.Keep(session));

    // Restored makes the case count as unsaved even when it equals the record, and its file name
    // goes into the kept file.
    keeper.Restored("/cases/ben.qmk");
    EXPECT_TRUE(keeper.Keep(session)) << "a restored case is unsaved whatever it holds";
    EXPECT_EQ(SplitRecoveryFile(*ReadFileBytes(kept))->caseFile, "/cases/ben.qmk");
}

TEST_F(CaseRecoveryTest, YesRestoresEveryValueWithItsFileNameAndKeepsItAtOnce) {
    const Session edited = EditedExample();
    KilledProgramKeeping(state.str(), edited, "/home/ana/Cases/hartley.qmk");
    // The keeper claims its own slot after the killed program's file exists, so that file is an
    // orphan waiting to be offered.
    CaseKeeper keeper(RecoverySlot::Claim(state.str()));
    keeper.Settled(session.caseRecord, {});

    dialogs.yesNoAnswers = {true};
    const RecoveryOffer offer = OfferOrphanedCases(session, dialogs, state.str(), &keeper);
    ASSERT_TRUE(offer.restored);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.rfind("Restore the unsaved case from ", 0), 0u);
    EXPECT_EQ(offer.caseFile, "/home/ana/Cases/hartley.qmk");
    EXPECT_EQ(keeper.caseFile(), offer.caseFile);
    // The restored record equals the edited one field by field, and the completed pass rebuilt the
    // display amount from it.
    EXPECT_TRUE(session.caseRecord == edited.caseRecord);
    EXPECT_EQ(session.display.supportAmountText, edited.display.supportAmountText);
    EXPECT_TRUE(offer.pass.completed);

    // Now in this program's own slot only: the killed program's file is gone.
    ASSERT_TRUE(fs::exists(keeper.keptCasePath()));
    EXPECT_EQ(SplitRecoveryFile(*ReadFileBytes(keeper.keptCasePath()))->caseFile, offer.caseFile);
    // The restored case is written into this keeper's slot at once, and the orphan was claimed, so
    // a second offer finds nothing and shows no question.
    EXPECT_TRUE(ClaimOrphanedCases(state.str()).empty());
    EXPECT_FALSE(OfferOrphanedCases(session, dialogs, state.str(), &keeper).restored);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "offered once";
}

TEST_F(CaseRecoveryTest, NoRemovesTheKeptCaseAndLeavesTheSessionAlone) {
    // The kept case has no file name; answering no must remove the orphan, so the state folder
    // ends up empty, and a null keeper is accepted.
    KilledProgramKeeping(state.str(), EditedExample(), "");
    const CaseRecord before = session.caseRecord;
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(OfferOrphanedCases(session, dialogs, state.str(), nullptr).restored);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(session.caseRecord == before);
    EXPECT_TRUE(fs::is_empty(state.path()));
}

}  // namespace
}  // namespace qm
