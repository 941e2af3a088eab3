/*
 * Runs the quillmark-cli tables command by checking every table under the data path. A clean check
 * prints a single confirmation line and returns kOk. Otherwise each problem goes to out, a count
 * goes to err, and the command returns kTables.
 */
#include "cli/tables_command.h"

#include <ostream>

#include "calc/table_check.h"

namespace qm::cli {

int RunTables(const CommonOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<TableProblem> problems = CheckTables(options.dataPath);
    if (problems.empty()) {
        out << "The tables of " << options.dataPath << " are sound.\n";
        return exit_code::kOk;
    }
    for (const TableProblem& problem : problems) out << DescribeTableProblem(problem) << '\n';
    // "problem" is singular only for exactly one; three problems print "3 problems".
    err << "quillmark-cli: " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
        << " in the tables of " << options.dataPath << '\n';
    return exit_code::kTables;
}

}  // namespace qm::cli
