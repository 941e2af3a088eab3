/*
 * Builds the amortization list from PaymentInterests: each line's interest is rounded, the
 * principal is taken from it, and the line is laid out in fixed columns.
 */
#include "tools/amortization_table.h"

#include <algorithm>
#include <cmath>

#include "text/number_masks.h"

namespace qm::finance {
namespace {

std::string PadLeft(const std::string& text, std::size_t width) {
    // Text already at least as wide is returned whole, never cut.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

// For example, 2.344 gives floor(234.9) / 100 = 2.34, and 2.346 gives floor(235.1) / 100 = 2.35.
double ToWholeCents(double amount) { return std::floor((amount + 0.005) * 100.0) / 100.0; }

std::string AmortizationLine(int period, int year, double payment, double principal,
                             double interest) {
    const std::string gap(5, ' ');
    return PadLeft(std::to_string(period), 5) + "/" + PadRight(std::to_string(year), 5) +
           FormatNumber(payment, Mask::Grouped) + gap + FormatNumber(principal, Mask::Grouped) +
           gap + FormatNumber(interest, Mask::Grouped);
}

std::vector<std::string> AmortizationLines(double rate, double payment, int periods,
                                           PaymentTiming timing) {
    // Negative terms give no lines. The full term still goes to PaymentInterests, so interest
    // reflects the whole loan even when only 720 lines are shown.
    const int count = std::clamp(periods, 0, kMostTableLines);
    const std::vector<double> interests = PaymentInterests(rate, payment, periods, count, timing);
    std::vector<std::string> lines;
    lines.reserve(interests.size());
    for (int k = 1; k <= count; ++k) {
        const double principal = ToWholeCents(payment - interests[static_cast<std::size_t>(k - 1)]);
        // Interest is what the payment leaves after the rounded principal, so principal plus
        // interest matches the payment to the cent.
        const double interest = ToWholeCents(payment - principal);
        // Months 1 to 12 are year 1, and month 13 starts year 2.
        const int year = (k - 1) / 12 + 1;
        lines.push_back(AmortizationLine(k, year, payment, principal, interest));
    }
    return lines;
}

}  // namespace qm::finance
