/*
 * Supplies the minimum monthly support, the visitation reduction rates and the support that
 * results from both.
 */
#include "calc/support_rules.h"

namespace qm {

double MinimumSupport(double children) {
    if (children <= 1) return 50.0;
    if (children <= 2) return 75.0;
    if (children <= 3) return 100.0;
    return 125.0;
}

double VisitationReductionRate(std::string_view visitationBand) {
    // A text shorter than three characters is compared whole, so it matches no band.
    const std::string_view head = visitationBand.substr(0, 3);
    if (head == "128") return 0.25;
    if (head == "148") return 0.30;
    if (head == "167") return 0.35;
    return 0.0;
}

AdjustedSupport AdjustForVisitation(double guidelineSupport, double rate, double children) {
    AdjustedSupport result;
    // Example: 400 at rate 0.25 gives 300, which stays above the minimum of 75 for two children.
    result.amount = guidelineSupport - guidelineSupport * rate;
    const double minimum = MinimumSupport(children);
    if (result.amount < minimum) {
        result.amount = minimum;
        result.raisedToMinimum = true;
    }
    return result;
}

}  // namespace qm
