// calc and document over many client files in one process: a unit re-running
// hundreds of cases pays the start of the program once, not per file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/case_arguments.h"
#include "cli/cli_commands.h"

namespace qm::cli {

// One compact JSON object per case and line: "file" and the results of
// `calc --json`, or "file", "error" and "status" (the exit status the single
// file would have given) when it cannot be opened. The batch goes on after a
// failure, which is also written to `err`. Returns kOk when every case
// succeeded, else the status of the first failure.
int RunCalcBatch(const CommonOptions& options, const std::vector<CaseArgument>& cases, std::ostream& out,
                 std::ostream& err);

// One document per case into `outDir` (created when missing), named after the
// client file and the kind ("hartley.qmk" gives "hartley-form1.rtf"); each
// file written is replaced atomically and its path printed. Failures as for
// RunCalcBatch.
int RunDocumentBatch(const CommonOptions& options, const std::string& kind,
                     const std::vector<CaseArgument>& cases, const std::string& outDir, std::ostream& out,
                     std::ostream& err);

}  // namespace qm::cli
