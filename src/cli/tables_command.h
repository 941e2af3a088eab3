// quillmark-cli tables: checks every table of the data folder, as an office
// does after installing new ones.
#pragma once

#include <iosfwd>

#include "cli/cli_commands.h"

namespace qm::cli {

// Prints each problem on `out`, one line each (file, record, column, what),
// and a closing count on `err`; kOk only when every table is sound,
// otherwise kTables.
int RunTables(const CommonOptions& options, std::ostream& out, std::ostream& err);

}  // namespace qm::cli
