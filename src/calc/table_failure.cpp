#include "calc/table_failure.h"

#include <string>

namespace qm {

void RecordTableFailure(PassOutcome& outcome, std::string_view table, std::string_view dataPath,
                        std::string_view reason) {
    outcome.dataRecoveryNeeded = true;
    outcome.failedTable = std::string(table);
    outcome.failureMessage = "The table \"" + std::string(table) + "\" in the data folder \"" +
                             std::string(dataPath) + "\" cannot be read: " + std::string(reason) +
                             ".";
}

void EndPassOnTableFailure(PassOutcome& outcome, int step, std::string_view table,
                           std::string_view dataPath, std::string_view reason) {
    RecordTableFailure(outcome, table, dataPath, reason);
    outcome.completed = false;
    outcome.stoppedAtStep = step;
}

}  // namespace qm
