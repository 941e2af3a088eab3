// The rules each amount field of the program follows, window by window.
#pragma once

#include "app/guards/amount_entry.h"

namespace qm {

// Main screen: every amount 10 characters; the noncustodial parent's wage at
// most 8 before a decimal point, so that 12345678.99 can still be typed.
inline constexpr AmountEntryRules kMainScreenAmountRules{.maxLength = 10};
inline constexpr AmountEntryRules kNoncustodialWageRules{.maxLength = 11, .maxWithoutPoint = 8};

// Program Overrides: the six tax and deduction overrides 10 characters, the
// four child care overrides without a limit.
inline constexpr AmountEntryRules kOverrideAmountRules{.maxLength = 10};
inline constexpr AmountEntryRules kChildCareOverrideRules{.maxLength = 0};

// Additional credit amounts: 10 characters, 8 before a decimal point.
inline constexpr AmountEntryRules kCreditAmountRules{.maxLength = 10, .maxWithoutPoint = 8};

// Wage calculator entries: no ninth character before a decimal point.
inline constexpr AmountEntryRules kWageCalculatorRules{
    .maxLength = 0, .maxWithoutPoint = 8, .pointCountsTowardLimit = true};

// Affidavit screen. Values that go into a list line fit their column once
// formatted: market value and encumbrance 11, installment amounts 10, and an
// expense amount the line's last 10 characters the document reads it from.
inline constexpr AmountEntryRules kAssetValueRules{
    .maxLength = 11, .columnWidth = 11, .unknownAllowed = true, .formatWhenLeft = true};
inline constexpr AmountEntryRules kExpenseAmountRules{.maxLength = 10, .columnWidth = 10, .formatWhenLeft = true};
inline constexpr AmountEntryRules kInstallmentAmountRules{.maxLength = 10, .columnWidth = 10, .formatWhenLeft = true};
// Retainer fees stay as typed.
inline constexpr AmountEntryRules kRetainerFeeRules{.maxLength = 10};
// Deductions and requests: 10 characters, also once formatted.
inline constexpr AmountEntryRules kAffidavitAmountRules{.maxLength = 10, .columnWidth = 10, .formatWhenLeft = true};

}  // namespace qm
