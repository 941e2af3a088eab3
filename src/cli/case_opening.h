// Opening a client file for a command, with the message a terminal user or a
// script gets when it cannot be opened.
#pragma once

#include <iosfwd>
#include <string>

#include "app/session/session.h"
#include "cli/cli_commands.h"
#include "cli/terminal_dialogs.h"

namespace qm::cli {

// The client files of one command, opened from one terminal: a batch asks for
// a password once for all its cases.
class CaseOpener {
public:
    // `requireTables`: a pass that could not read its tables counts as a
    // failure.
    explicit CaseOpener(const CommonOptions& options, bool requireTables = true)
        : dataPath_(options.dataPath),
          taxRules_(options.taxRules),
          requireTables_(requireTables),
          dialogs_(options.passwordFromStdin) {}

    // Opens `file` as the program does, into `session` made new for the data
    // folder, then computes it by the rule set given on the command line, if
    // any; on failure writes "quillmark-cli: <file>: <reason>" to `err` and
    // returns the exit status, else exit_code::kOk.
    int Open(const std::string& file, Session& session, std::ostream& err);

    TerminalDialogs& dialogs() { return dialogs_; }

private:
    std::string dataPath_;
    std::optional<TaxRuleSet> taxRules_;
    bool requireTables_;
    TerminalDialogs dialogs_;
};

// A single-file command: opens `file` and returns what `command(session,
// dialogs)` returns, or the status of the opening when that fails.
template <typename Command>
int RunOnCase(const CommonOptions& options, const std::string& file, std::ostream& err, Command&& command,
              bool requireTables = true) {
    CaseOpener opener(options, requireTables);
    Session session;
    if (const int status = opener.Open(file, session, err); status != exit_code::kOk) return status;
    return command(session, opener.dialogs());
}

}  // namespace qm::cli
