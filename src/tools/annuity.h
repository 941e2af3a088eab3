// The annuity arithmetic of loans and savings: equal payments P per period
// over n periods at the periodic rate r, paid at the end or the beginning of
// each period. Amounts are positive; a debt is paid off to zero.
#pragma once

#include <optional>
#include <vector>

namespace qm::finance {

enum class PaymentTiming { EndOfPeriod = 0, BeginningOfPeriod = 1 };

// 0 for payments at the end of each period, 1 at the beginning.
inline double TimingFactor(PaymentTiming timing) {
    return timing == PaymentTiming::BeginningOfPeriod ? 1.0 : 0.0;
}

// The equal payment that repays `debt` in `periods` payments; for r = 0 the
// debt divided by the periods.
double LoanPayment(double debt, double rate, double periods, PaymentTiming timing);

// The (fractional) number of payments of `payment` that repay `debt`; empty
// when the payment never catches up with the interest.
std::optional<double> PeriodsToRepay(double debt, double rate, double payment, PaymentTiming timing);

// The interest part of payments 1 to `count` of a loan that `periods`
// payments of `payment` repay: with end timing, interest on the balance
// before each payment; with beginning timing, none on the first payment (it
// is made at once) and then interest on the balance left after the payment
// before. The balance is taken as what the remaining payments are worth, so
// that rounding errors do not grow over long terms as they would by carrying
// the balance forward month by month.
std::vector<double> PaymentInterests(double rate, double payment, int periods, int count,
                                     PaymentTiming timing);

// The interest of every payment added up.
double TotalInterest(double rate, double payment, int periods, PaymentTiming timing);

// What savings of `savedNow` plus a deposit per period grow to.
double SavingsFutureValue(double savedNow, double deposit, double rate, double periods,
                          PaymentTiming timing);

}  // namespace qm::finance
