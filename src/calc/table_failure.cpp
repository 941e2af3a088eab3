/*
 * Marks the pass outcome for data recovery and stores the failed table's name and a message that
 * names the table, the data folder and the problem.
 */
#include "calc/table_failure.h"

#include <string>

namespace qm {

void ReportTableFailure(PassContext& ctx, std::string_view tableName, std::string_view problem) {
    PassOutcome& outcome = ctx.outcome;
    outcome.dataRecoveryNeeded = true;
    outcome.failedTable = std::string(tableName);
    outcome.failureMessage = "The table file \"" + std::string(tableName) +
                             "\" could not be read from the data folder \"" + ctx.dataPath +
                             "\": " + std::string(problem) + ".";
}

}  // namespace qm
