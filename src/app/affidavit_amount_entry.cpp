/*
 * Holds the rules for each kind of amount field on the affidavit screen and applies them at three
 * points: each typed key, each candidate field text, and leaving the field. Column widths are
 * checked against the formatted text, so the limit is set by what the line will hold rather than
 * by what is typed.
 */
#include "app/affidavit_amount_entry.h"

#include <algorithm>

#include "case/number_masks.h"

namespace qm {
namespace {

constexpr std::size_t kAssetColumn = 11;
constexpr std::size_t kInstallmentColumn = 10;
// The document reads an expense amount from the line's last ten characters.
constexpr std::size_t kExpenseAmountReadWidth = 10;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

AmountFieldRules AssetValueRules() { return {11, kAssetColumn, true, true}; }
AmountFieldRules ExpenseAmountRules() { return {10, kExpenseAmountReadWidth, false, true}; }
AmountFieldRules InstallmentAmountRules() { return {10, kInstallmentColumn, false, true}; }
AmountFieldRules RetainerFeeRules() { return {10, 0, false, false}; }
AmountFieldRules PlainAmountRules() { return {10, 10, false, true}; }

AmountKey AmountKeyFor(std::string_view current, char32_t typed, const AmountFieldRules& rules) {
    // Only a lowercase "u" counts, and only where unknown values are allowed; anywhere else it
    // falls through and is refused.
    if (typed == 'u' && rules.unknownAllowed) return AmountKey::setUnknown;
    if (IsDigit(typed)) return AmountKey::accept;
    if (typed == '.') {
        // "Unknown" is replaced by what is typed, so its letters hold no point.
        if (current == kUnknownValue) return AmountKey::accept;
        return current.find('.') == std::string_view::npos ? AmountKey::accept : AmountKey::refuse;
    }
    return AmountKey::refuse;
}

bool IsAmountFieldText(std::string_view text, const AmountFieldRules& rules) {
    if (text.empty()) return true;
    if (rules.unknownAllowed && text == kUnknownValue) return true;
    if (text.size() > rules.maxLength) return false;
    if (std::count(text.begin(), text.end(), '.') > 1) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)) || c == '.'; })) {
        return false;
    }
    // With a column of 10, "1234567" reads as "1234567.00" and fits, while "12345678" reads as
    // "12345678.00" and is refused, although it fits the asset column of 11.
    return rules.columnWidth == 0 || FormatText(text, Mask::Plain).size() <= rules.columnWidth;
}

std::string AmountTextWhenLeft(std::string_view text, const AmountFieldRules& rules) {
    // Retainer fees keep exactly what was typed.
    if (!rules.formatWhenLeft) return std::string(text);
    return FormatText(text, Mask::Plain);
}

}  // namespace qm
