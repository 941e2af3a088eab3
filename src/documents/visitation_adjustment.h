// The extraordinary visitation adjustment as the worksheets print it; the
// rules themselves are the pass's.
#pragma once

#include <optional>
#include <string_view>

#include "calc/support_rules.h"

namespace qm {

// The reduction rate of a visitation band; none for "0 to 127" or any other
// text, for which the worksheets print no adjustment.
std::optional<double> VisitationRate(std::string_view visitationBand);

}  // namespace qm
