#include "cli/case_opening.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/client_file_open.h"
#include "app/open_failure.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

const PassOutcome* FailedPass(const OpenOutcome& outcome) {
    if (outcome.pass.dataRecoveryNeeded || !outcome.pass.completed) return &outcome.pass;
    if (outcome.splitRefresh.dataRecoveryNeeded || !outcome.splitRefresh.completed) {
        return &outcome.splitRefresh;
    }
    return nullptr;
}

}  // namespace

int CaseOpener::Open(const std::string& file, Session& session, std::ostream& err) {
    session = Session{};
    session.dataPath = dataPath_;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err << "quillmark-cli: " << file << ": no such file\n";
        return exit_code::kCannotOpen;
    }
    const OpenOutcome outcome = OpenClientFileAt(session, dialogs_, file);
    if (outcome.status != OpenStatus::Opened) {
        err << "quillmark-cli: " << file << ": " << DescribeOpenFailure(outcome) << '\n';
        return exit_code::kCannotOpen;
    }
    if (const PassOutcome* failed = FailedPass(outcome); failed && requireTables_) {
        err << "quillmark-cli: " << failed->failureMessage << '\n';
        return exit_code::kTables;
    }
    return exit_code::kOk;
}

}  // namespace qm::cli
