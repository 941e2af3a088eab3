// Guideline rules that the pass applies and the worksheets print again:
// the minimum monthly support and the extraordinary visitation reduction.
#pragma once

#include <string_view>

namespace qm {

// Monthly minimum support: 50, 75, 100, or 125 for more than three children
// (fewer than one counts as one).
double MinimumSupport(double children);

// The reduction rate of a visitation band: 0.25, 0.30 or 0.35 for the bands
// beginning "128", "148" and "167"; 0 for "0 to 127" or any other text.
double VisitationReductionRate(std::string_view visitationBand);

struct AdjustedSupport {
    double amount = 0;
    bool raisedToMinimum = false;
};

// Guideline support less its visitation reduction, raised to the minimum
// support for the number of children when it falls below it.
AdjustedSupport AdjustForVisitation(double guidelineSupport, double rate, double children);

}  // namespace qm
