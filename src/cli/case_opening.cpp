#include "cli/case_opening.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/cli_commands.h"
#include "files/client_file_open.h"

namespace qm::cli {
namespace fs = std::filesystem;

namespace {

std::string DescribeOpenFailure(const OpenOutcome& outcome, const std::string& dataPath) {
    switch (outcome.status) {
        case OpenStatus::NotFound: return "no such file";
        case OpenStatus::DosFile: return "a file of the DOS program, which this version no longer reads";
        case OpenStatus::UnknownMarker:
            return "not a client file (its first line is none of the markers WQMK00 to WQMK04 and WQMK99)";
        case OpenStatus::WrongPassword: return "wrong password";
        case OpenStatus::Damaged: {
            std::string text = "damaged file";
            for (const ReadFailure& failure : outcome.failures) {
                text += "; " + std::string(DescribeReadError(failure.error));
                if (failure.line > 0) text += " at line " + std::to_string(failure.line);
            }
            (void)dataPath;
            return text;
        }
        case OpenStatus::Cancelled: return "not opened";
        case OpenStatus::Opened: break;
    }
    return {};
}

const PassOutcome* FailedPass(const OpenOutcome& outcome) {
    if (outcome.pass.dataRecoveryNeeded || !outcome.pass.completed) return &outcome.pass;
    if (outcome.splitRefresh.dataRecoveryNeeded || !outcome.splitRefresh.completed) {
        return &outcome.splitRefresh;
    }
    return nullptr;
}

}  // namespace

int OpenCase(Session& session, TerminalDialogs& dialogs, const std::string& file, std::ostream& err,
             bool requireTables) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err << "quillmark-cli: " << file << ": no such file\n";
        return exit_code::kCannotOpen;
    }
    const OpenOutcome outcome = OpenClientFileAt(session, dialogs, file);
    if (outcome.status != OpenStatus::Opened) {
        err << "quillmark-cli: " << file << ": " << DescribeOpenFailure(outcome, session.dataPath) << '\n';
        return exit_code::kCannotOpen;
    }
    if (const PassOutcome* failed = FailedPass(outcome); failed && requireTables) {
        err << "quillmark-cli: " << failed->failureMessage << '\n';
        return exit_code::kTables;
    }
    return exit_code::kOk;
}

}  // namespace qm::cli
