/*
 * Turns a typed amount into an annual figure by multiplying its leading number by the period count
 * and formatting the result. An annual figure past the program limit is flagged and replaced by
 * zero.
 */
#include "app/main_screen/income_period.h"

#include "text/amount_text.h"
#include "text/number_masks.h"

namespace qm {

int PeriodsPerYear(IncomePeriod period) {
    switch (period) {
        case IncomePeriod::Yearly: return 1;
        case IncomePeriod::Monthly: return 12;
        case IncomePeriod::Biweekly: return 26;
        case IncomePeriod::Weekly: return 52;
    }
    // Reached only for a value outside the four enumerators, which is then treated as yearly.
    return 1;
}

std::string_view PeriodCode(IncomePeriod period) {
    switch (period) {
        case IncomePeriod::Yearly: return "y";
        case IncomePeriod::Monthly: return "m";
        case IncomePeriod::Biweekly: return "b";
        case IncomePeriod::Weekly: return "w";
    }
    return "y";
}

AnnualAmount ConvertAmountToAnnual(std::string_view amountText, IncomePeriod period) {
    const double annual = LeadingNumber(amountText) * PeriodsPerYear(period);
    AnnualAmount result;
    // The test is strictly above, so 9999999.99 itself passes; 900000 Weekly gives 46800000, which
    // becomes 0 with exceedsLimit set.
    if (annual > kLargestAnnualAmount) {
        result.exceedsLimit = true;
        result.text = FormatNumber(0, Mask::Plain);
        return result;
    }
    result.text = FormatNumber(annual, Mask::Plain);
    return result;
}

}  // namespace qm
