/*
 * Filters and tidies typed or pasted text for main-screen amount fields, checking each inserted
 * character against the text built so far.
 */
#include "app/amount_entry.h"

#include "case/amount_text.h"
#include "case/number_masks.h"

namespace qm {

bool AcceptsAmountKey(std::string_view text, char key, const AmountFieldRules& rules) {
    if (key == '\b') return true;
    const bool isDigit = key >= '0' && key <= '9';
    if (!isDigit && key != '.') return false;
    if (text.size() >= rules.maxLength) return false;
    const bool holdsPoint = text.find('.') != std::string_view::npos;
    if (key == '.') return !holdsPoint;
    // With kNoncustodialWageRules, "12345678" refuses a ninth digit but still takes '.', and two
    // more digits then reach the 11-character length.
    if (rules.maxWholeDigits > 0 && !holdsPoint && text.size() >= rules.maxWholeDigits) return false;
    return true;
}

AmountInsertion InsertIntoAmount(std::string_view text, std::size_t cursor,
                                 std::string_view inserted, const AmountFieldRules& rules) {
    // A cursor past the end of the text is clamped to the end.
    AmountInsertion result{std::string(text), cursor > text.size() ? text.size() : cursor};
    for (const char c : inserted) {
        // Backspaces inside inserted text are dropped rather than deleting anything.
        if (c == '\b' || !AcceptsAmountKey(result.text, c, rules)) continue;
        result.text.insert(result.cursor, 1, c);
        ++result.cursor;
    }
    return result;
}

std::string ReformatAmount(std::string_view text) {
    if (text.empty()) return {};
    return FormatNumber(LeadingNumber(text), Mask::Plain);
}

}  // namespace qm
