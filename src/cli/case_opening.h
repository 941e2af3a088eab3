// Opening a client file for a command, with the message a terminal user or a
// script gets when it cannot be opened.
#pragma once

#include <iosfwd>
#include <string>

#include "app/session.h"
#include "cli/terminal_dialogs.h"

namespace qm::cli {

// Opens `file` as the program does; on failure writes
// "quillmark-cli: <file>: <reason>" to `err` and returns the exit status,
// else exit_code::kOk. `requireTables`: a pass that could not read its
// tables counts as a failure.
int OpenCase(Session& session, TerminalDialogs& dialogs, const std::string& file, std::ostream& err,
             bool requireTables = true);

}  // namespace qm::cli
