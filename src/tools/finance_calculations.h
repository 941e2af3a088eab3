// The finance calculator's calculations. Each is one dialogue through the
// input boxes of `dialogs`, ending with its result message or its
// cancellation message; nothing is kept between calculations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"

namespace qm::finance {

// The monthly payment of a debt. Returns the amortization table's lines when
// the user asks for the breakdown, nothing otherwise.
std::optional<std::vector<std::string>> FindMonthlyPayment(Dialogs& dialogs);

// The number of months a known monthly payment takes to repay a debt.
void FindMonthsToRepay(Dialogs& dialogs);

// The interest of all the payments of a debt.
void FindInterestOwed(Dialogs& dialogs);

// The annual interest rate behind a debt's monthly payment.
void FindInterestRate(Dialogs& dialogs);

// What monthly savings grow to.
void FindFutureValue(Dialogs& dialogs);

// A year's depreciation of an asset by double declining balance, straight
// line and sum of years' digits.
void FindDepreciation(Dialogs& dialogs);

}  // namespace qm::finance
