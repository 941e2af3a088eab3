/*
 * Treats a zero reduction rate from the pass as "no adjustment" and returns none for it.
 */
#include "documents/visitation_adjustment.h"

namespace qm {

std::optional<double> VisitationRate(std::string_view visitationBand) {
    const double rate = VisitationReductionRate(visitationBand);
    if (rate == 0) return std::nullopt;
    return rate;
}

}  // namespace qm
