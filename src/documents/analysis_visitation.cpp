/*
 * Computes the extraordinary visitation reduction that the Analysis prints. A rate chosen by the
 * band's leading characters cuts guideline support, and a minimum set by the number of support
 * children sets a floor under the result.
 */
#include "documents/analysis_visitation.h"

#include "case/amount_text.h"

namespace qm {
namespace {

// A count of 1 or less gives 50, up to 2 gives 75, up to 3 gives 100, and anything more gives 125;
// a count of 2.5 gives 100.
double MinimumSupport(std::string_view childrenForSupport) {
    const double children = LeadingNumber(childrenForSupport);
    if (children <= 1) return 50;
    if (children <= 2) return 75;
    if (children <= 3) return 100;
    return 125;
}

double VisitationRate(std::string_view band) {
    if (band.starts_with("128")) return 0.25;
    if (band.starts_with("148")) return 0.30;
    if (band.starts_with("167")) return 0.35;
    return 0;
}

}  // namespace

bool HasExtraordinaryVisitation(std::string_view visitationBand) {
    return visitationBand.size() > 2 && !visitationBand.starts_with("0");
}

VisitationAdjustment AdjustForVisitation(double guidelineSupport, std::string_view visitationBand,
                                         std::string_view childrenForSupport) {
    VisitationAdjustment a;
    a.rate = VisitationRate(visitationBand);
    // Example: 400 in a "148" band loses 120 and becomes 280. With one child, 60 in a "128" band
    // falls to 45, is raised to 50 and sets minimumApplied. An unmatched band has rate 0, but the
    // minimum still applies.
    a.adjustedSupport = guidelineSupport - guidelineSupport * a.rate;
    const double minimum = MinimumSupport(childrenForSupport);
    if (a.adjustedSupport < minimum) {
        a.adjustedSupport = minimum;
        a.minimumApplied = true;
    }
    return a;
}

}  // namespace qm
