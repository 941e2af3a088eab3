// A table file of the data folder that cannot be read ends the pass (or part
// of it) and asks the caller for the data-location recovery.
#pragma once

#include <string_view>

#include "calc/pass_steps.h"

namespace qm {

// Records in the pass outcome which table failed, why, and in which folder;
// the pass itself decides whether it goes on.
void ReportTableFailure(PassContext& ctx, std::string_view tableName, std::string_view problem);

}  // namespace qm
