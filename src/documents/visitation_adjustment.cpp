#include "documents/visitation_adjustment.h"

namespace qm {

std::optional<double> VisitationRate(std::string_view visitationBand) {
    const std::string_view head = visitationBand.substr(0, 3);
    if (head == "128") return 0.25;
    if (head == "148") return 0.30;
    if (head == "167") return 0.35;
    return std::nullopt;
}

double MinimumSupport(int children) {
    if (children <= 1) return 50;
    if (children == 2) return 75;
    if (children == 3) return 100;
    return 125;
}

AdjustedSupport AdjustForVisitation(double guidelineSupport, double rate, int children) {
    AdjustedSupport result;
    result.amount = guidelineSupport - guidelineSupport * rate;
    const double minimum = MinimumSupport(children);
    if (result.amount < minimum) {
        result.amount = minimum;
        result.raisedToMinimum = true;
    }
    return result;
}

}  // namespace qm
