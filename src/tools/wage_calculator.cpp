/*
 * Turns the wage calculator's text entries into a yearly income, formatted as a dollar figure for
 * display or as a plain number for the wage field.
 */
#include "tools/wage_calculator.h"

#include "text/amount_text.h"
#include "text/number_masks.h"

namespace qm {

// Example: 20 hours at 10 plus 5 at 15 gives (200 + 75) x 52 = 14300.
double YearlyWageIncome(const WageEntries& e) {
    return (LeadingNumber(e.regularHours) * LeadingNumber(e.wage) +
            LeadingNumber(e.overtimeHours) * LeadingNumber(e.overtimeWage)) *
           52.0;
}

std::string YearlyWageIncomeText(const WageEntries& entries) {
    return FormatNumber(YearlyWageIncome(entries), Mask::Dollar);
}

std::string TimeAndAHalfText(std::string_view wage) {
    return FormatNumber(LeadingNumber(wage) * 1.5, Mask::Dollar);
}

std::string YearlyWageIncomeAmount(const WageEntries& entries) {
    return FormatNumber(YearlyWageIncome(entries), Mask::Plain);
}

}  // namespace qm
