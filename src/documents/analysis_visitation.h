// The extraordinary visitation adjustment as the Analysis prints it.
#pragma once

#include <string_view>

namespace qm {

// Whether the band reduces support; the same test as the calculation's, so
// the document never disagrees with the amount on the main screen.
bool HasExtraordinaryVisitation(std::string_view visitationBand);

struct VisitationAdjustment {
    double rate = 0;             // 0.25, 0.30 or 0.35
    double adjustedSupport = 0;  // after the reduction, at least the minimum
    bool minimumApplied = false;
};

// The reduction of `guidelineSupport` for the band, raised to the minimum
// support for the number of support children.
VisitationAdjustment AdjustForVisitation(double guidelineSupport, std::string_view visitationBand,
                                         std::string_view childrenForSupport);

}  // namespace qm
