// The key rules of the amount fields in the side windows and calculators:
// digits and one decimal point, a length limit, and for some fields a limit on
// the digits typed before a decimal point.
#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

struct AmountKeyRule {
    std::size_t maxLength = 0;  // 0: no limit
    // A character is refused while the field holds no decimal point and
    // already has this many characters (0: no such limit).
    std::size_t maxWithoutPoint = 0;
    // Whether that limit refuses the decimal point too (the wage calculator
    // refuses any ninth character) or digits only.
    bool pointCountsTowardLimit = false;
};

// The six tax and deduction overrides: at most 10 characters.
inline constexpr AmountKeyRule kOverrideAmountKeys{10, 0, false};
// The four child care overrides: no limit.
inline constexpr AmountKeyRule kChildCareOverrideKeys{0, 0, false};
// Additional credit amounts: 10 characters, 8 before a decimal point.
inline constexpr AmountKeyRule kCreditAmountKeys{10, 8, false};
// Wage calculator entries: no ninth character before a decimal point.
inline constexpr AmountKeyRule kWageCalculatorKeys{0, 8, true};

// Whether typing `key` into a field holding `text` is accepted. Backspace is
// handled by the caller: it is always accepted.
bool AcceptsAmountKey(std::string_view text, char key, const AmountKeyRule& rule);

// Whether a whole text (pasted, or the result of an edit) obeys the rule: only
// digits and at most one decimal point, within the limits.
bool IsAcceptableAmountText(std::string_view text, const AmountKeyRule& rule);

}  // namespace qm
