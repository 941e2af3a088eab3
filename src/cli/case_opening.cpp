/*
 * Opens a client file into a fresh session for one command-line run and turns each way that can
 * fail into a message on `err` and an exit status. Open clears the session, checks the path, and
 * opens the file through the program's own open path with the opener's terminal dialogs. If the
 * `--tax-rules` choice differs from the rule set stored in the file, it runs the calculation pass
 * and the split-custody refresh again. A failed pass then fails the open only when
 * `requireTables_` is set.
 */
#include "cli/case_opening.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/file_panel/client_file_open.h"
#include "app/file_panel/open_failure.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

// The calculation pass is checked before the split-custody refresh, so when both failed the
// message is the calculation pass's; nullptr means both completed without needing data recovery.
const PassOutcome* FailedPass(const OpenOutcome& outcome) {
    if (outcome.pass.dataRecoveryNeeded || !outcome.pass.completed) return &outcome.pass;
    if (outcome.splitRefresh.dataRecoveryNeeded || !outcome.splitRefresh.completed) {
        return &outcome.splitRefresh;
    }
    return nullptr;
}

}  // namespace

int CaseOpener::Open(const std::string& file, Session& session, std::ostream& err) {
    // The reset drops anything a previous case left in a reused session, so the data path has to
    // be set again after it.
    session = Session{};
    session.dataPath = dataPath_;
    std::error_code ec;
    // With `ec` the check cannot throw, and an error reads as false, so a folder or a path that
    // cannot be examined is also reported as "no such file" with kCannotOpen.
    if (!fs::is_regular_file(file, ec)) {
        err << "quillmark-cli: " << file << ": no such file\n";
        return exit_code::kCannotOpen;
    }
    OpenOutcome outcome = OpenClientFileAt(session, dialogs_, file);
    if (outcome.status != OpenStatus::Opened) {
        err << "quillmark-cli: " << file << ": " << DescribeOpenFailure(outcome) << '\n';
        return exit_code::kCannotOpen;
    }
    // An equal rule set keeps the results the open already computed, with no second pass.
    if (taxRules_ && *taxRules_ != session.caseRecord.taxRuleSet) {
        // The command line wins over the file: the case is computed again,
        // as the after-load steps computed it, by the rules asked for.
        session.caseRecord.taxRuleSet = *taxRules_;
        outcome.pass = RunCalculationPass(session);
        outcome.splitRefresh = RefreshSplitCustody(session);
    }
    // With `requireTables_` false (as convert uses it) a failed pass is ignored and the case
    // counts as opened.
    if (const PassOutcome* failed = FailedPass(outcome); failed && requireTables_) {
        err << "quillmark-cli: " << failed->failureMessage << '\n';
        return exit_code::kTables;
    }
    return exit_code::kOk;
}

}  // namespace qm::cli
