// The income period question of the main screen: amounts may be typed per
// year, month, two weeks or week and are stored as annual amounts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm {

enum class IncomePeriod { Yearly, Monthly, Biweekly, Weekly };

// The period list's entries, in this order.
inline constexpr std::array<const char*, 4> kIncomePeriodNames = {"Yearly", "Monthly", "Biweekly",
                                                                  "Weekly"};

// Largest annual amount a main-screen field may hold.
inline constexpr double kLargestAnnualAmount = 9999999.99;

inline constexpr const char* kIncomeExceedsLimitsMessage = "Income exceeds program limits";

// Shown after a period was chosen for either parent's prior spousal support.
inline constexpr const char* kSpousalSupportNotice =
    "The program, by default, automatically lowers the taxable income by the amount of spousal "
    "support entered into the 'Other Deductions' category.\n\n"
    "See calculation overrides to prevent this from occuring.";

// 1, 12, 26 or 52.
int PeriodsPerYear(IncomePeriod period);

// The one-letter code the screen keeps for a chosen period: "y", "m", "b", "w".
std::string_view PeriodCode(IncomePeriod period);

struct AnnualAmount {
    std::string text;            // "###0.00"
    bool exceedsLimit = false;  // the result was above the limit and became 0
};

// The amount's leading number times the periods per year; above
// 9,999,999.99 the result is 0.
AnnualAmount ConvertAmountToAnnual(std::string_view amountText, IncomePeriod period);

}  // namespace qm
