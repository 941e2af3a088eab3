/*
 * Finds the periodic rate at which a run of payments repays a debt, as the root of
 * PaymentsLessDebt, which is the payments' present value less the debt. RateBehindPayment first
 * uses the value at rate zero to rule out cases with no root. It then doubles an upper rate until
 * the balance turns negative. Finally it takes Newton steps, halving the bracket instead whenever
 * a step would leave it.
 */
#include "tools/rate_search.h"

#include <cmath>

namespace qm::finance {
namespace {

constexpr double kStartRate = 0.1;
constexpr double kHighestRate = 1e6;  // a million per period: beyond any loan
constexpr int kMostSteps = 300;

// Present value of the payments less the debt, and its slope; falls as the
// rate rises.
struct Balance {
    double value;
    double slope;
};

Balance PaymentsLessDebt(double debt, double payment, double periods, double timing, double rate) {
    if (rate == 0.0) return {payment * periods - debt, -payment * periods * (periods + 1.0) / 2.0};
    // log1p and expm1 keep 1 - v^n accurate for tiny rates, where 1 - exp(...) would cancel down
    // to few digits.
    const double logGrowth = std::log1p(rate);
    const double discount = -std::expm1(-periods * logGrowth);          // 1 - v^n
    const double annuity = discount / rate;                              // (1 - v^n) / r
    const double vPowerNext = std::exp(-(periods + 1.0) * logGrowth);   // v^(n+1)
    const double annuitySlope = (periods * vPowerNext * rate - discount) / (rate * rate);
    const double factor = 1.0 + rate * timing;
    return {payment * factor * annuity - debt,
            payment * timing * annuity + payment * factor * annuitySlope};
}

}  // namespace

std::optional<double> RateBehindPayment(double debt, double payment, double periods,
                                        PaymentTiming timing) {
    if (!(debt > 0.0) || !(payment > 0.0) || !(periods > 0.0)) return std::nullopt;
    const double t = TimingFactor(timing);
    const auto at = [&](double rate) { return PaymentsLessDebt(debt, payment, periods, t, rate); };

    // Example: a debt of 1000 and 12 payments of 100 give 1200 - 1000 = 200 > 0, so a rate exists.
    // At 0.1 the annuity is about 6.81, so for t up to 1 the balance is already negative and the
    // bracket stays [0, 0.1].
    const double atZero = at(0.0).value;
    if (atZero == 0.0) return 0.0;
    if (atZero < 0.0) return std::nullopt;

    // Bracket [low, high] with the balance positive at low, negative at high.
    double low = 0.0;
    double high = kStartRate;
    while (at(high).value > 0.0) {
        low = high;
        high *= 2.0;
        if (high > kHighestRate) return std::nullopt;
    }

    double rate = (kStartRate >= low && kStartRate <= high) ? kStartRate : low + (high - low) / 2.0;
    for (int step = 0; step < kMostSteps; ++step) {
        const Balance b = at(rate);
        if (!std::isfinite(b.value)) return std::nullopt;
        if (b.value == 0.0) return rate;
        if (b.value > 0.0) {
            low = std::fmax(low, rate);
        } else {
            high = std::fmin(high, rate);
        }
        double next = (b.slope < 0.0) ? rate - b.value / b.slope : low;
        if (!(next > low && next < high)) next = low + (high - low) / 2.0;
        if (std::fabs(next - rate) <= 1e-15 * std::fmax(1.0, rate) || high - low <= 1e-16) {
            return next;
        }
        rate = next;
    }
    return rate;
}

}  // namespace qm::finance
