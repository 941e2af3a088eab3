#include "tools/annuity.h"

#include <cmath>

namespace qm::finance {
namespace {

// (1 + r)^n - 1, accurate for small rates too.
double Growth(double rate, double periods) { return std::expm1(periods * std::log1p(rate)); }

// 1 - (1 + r)^-n, which stays finite for long terms where (1 + r)^n would not.
double Discount(double rate, double periods) { return -std::expm1(-periods * std::log1p(rate)); }

}  // namespace

double LoanPayment(double debt, double rate, double periods, PaymentTiming timing) {
    if (rate == 0.0) return debt / periods;
    return debt * rate / ((1.0 + rate * TimingFactor(timing)) * Discount(rate, periods));
}

std::optional<double> PeriodsToRepay(double debt, double rate, double payment, PaymentTiming timing) {
    if (rate == 0.0) {
        if (payment <= 0.0) return std::nullopt;
        return debt / payment;
    }
    const double effectivePayment = payment * (1.0 + rate * TimingFactor(timing));
    if (effectivePayment <= debt * rate) return std::nullopt;
    return -std::log1p(-debt * rate / effectivePayment) / std::log1p(rate);
}

std::vector<double> PaymentInterests(double rate, double payment, int periods, int count,
                                     PaymentTiming timing) {
    std::vector<double> interests;
    for (int k = 1; k <= count; ++k) {
        if (k == 1 && timing == PaymentTiming::BeginningOfPeriod) {
            interests.push_back(0.0);
            continue;
        }
        // The balance on which payment k pays interest is worth the payments
        // k to n (end timing) or k to n after payment k - 1 (beginning
        // timing); either way P * (1 - (1 + r)^-(n - k + 1)) / r, times r.
        interests.push_back(payment * Discount(rate, periods - k + 1.0));
    }
    return interests;
}

double TotalInterest(double rate, double payment, int periods, PaymentTiming timing) {
    double total = 0.0;
    for (double interest : PaymentInterests(rate, payment, periods, periods, timing)) total += interest;
    return total;
}

double SavingsFutureValue(double savedNow, double deposit, double rate, double periods,
                          PaymentTiming timing) {
    if (rate == 0.0) return savedNow + deposit * periods;
    const double growth = Growth(rate, periods);
    return savedNow * (1.0 + growth) + deposit * (1.0 + rate * TimingFactor(timing)) * growth / rate;
}

}  // namespace qm::finance
