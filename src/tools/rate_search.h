// The periodic interest rate behind a loan payment.
#pragma once

#include <optional>

#include "tools/annuity.h"

namespace qm::finance {

// The rate r >= 0 at which `periods` payments of `payment` repay `debt`,
// found by Newton steps from 0.1 kept inside a bracket that is halved when a
// step would leave it, so the search always ends. Empty when no such rate
// exists (the payments add up to less than the debt, or with payments at the
// beginning they never fall below it).
std::optional<double> RateBehindPayment(double debt, double payment, double periods,
                                        PaymentTiming timing);

}  // namespace qm::finance
