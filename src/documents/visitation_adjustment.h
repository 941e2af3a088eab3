// The extraordinary visitation adjustment as the worksheets print it.
#pragma once

#include <optional>
#include <string_view>

namespace qm {

// The reduction rate of a visitation band: 0.25, 0.30 or 0.35 for the bands
// beginning "128", "148" and "167"; none for "0 to 127" or any other text.
std::optional<double> VisitationRate(std::string_view visitationBand);

// Monthly minimum support: 50, 75, 100, or 125 for more than three children
// (a count below one counts as one).
double MinimumSupport(int children);

struct AdjustedSupport {
    double amount = 0;
    bool raisedToMinimum = false;
};

// Guideline support less its visitation reduction, raised to the minimum
// support for the number of children when it falls below it.
AdjustedSupport AdjustForVisitation(double guidelineSupport, double rate, int children);

}  // namespace qm
