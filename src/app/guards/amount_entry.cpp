/*
 * Filters what is typed or pasted into an amount field and gives the field's formatted text.
 * TypeIntoAmount feeds each character through the one-character filter, carrying the text and
 * cursor forward from each accepted character and skipping refused ones, so a paste keeps only
 * what the field's AmountEntryRules allow. ReformatAmount and AmountTextWhenLeft give the
 * "###0.00" form through the number masks, the latter only for fields whose rules ask for it.
 */
#include "app/guards/amount_entry.h"

#include <algorithm>

#include "text/amount_text.h"
#include "text/number_masks.h"

namespace qm {
namespace {

// The key filter: one character typed into the field, or no value when the
// field refuses it.
std::optional<AmountEdit> TypeAmountCharacter(std::string_view text, std::size_t cursor, char typed,
                                              const AmountEntryRules& rules) {
    // "u" replaces whatever the field held and puts the cursor after the last letter of the word.
    if (typed == 'u' && rules.unknownAllowed) return AmountEdit{kUnknownValue, std::string_view(kUnknownValue).size()};
    const bool isDigit = typed >= '0' && typed <= '9';
    if (!isDigit && typed != '.') return std::nullopt;
    // A digit or point typed over the word starts from an empty field, so "Unknown" then "5" gives
    // "5" with the cursor at 1.
    if (text == kUnknownValue) {
        text = {};
        cursor = 0;
    }
    const bool holdsPoint = text.find('.') != std::string_view::npos;
    if (typed == '.' && holdsPoint) return std::nullopt;
    // With maxLength 11 and maxWithoutPoint 8, "12345678" refuses a ninth digit but still takes
    // "." (unless the point counts too), and "12345678.99" then fills all 11.
    if (rules.maxLength != 0 && text.size() >= rules.maxLength) return std::nullopt;
    const bool limited = isDigit || rules.pointCountsTowardLimit;
    if (limited && rules.maxWithoutPoint != 0 && !holdsPoint && text.size() >= rules.maxWithoutPoint) {
        return std::nullopt;
    }
    AmountEdit edit{std::string(text), std::min(cursor, text.size())};
    edit.text.insert(edit.cursor, 1, typed);
    ++edit.cursor;
    // The width is checked on the formatted text, so with a width of 10, "1234567" (reading
    // "1234567.00") fits while an eighth digit would read 11 wide and is refused.
    if (rules.columnWidth != 0 && FormatText(edit.text, Mask::Plain).size() > rules.columnWidth) return std::nullopt;
    return edit;
}

}  // namespace

std::optional<AmountEdit> TypeIntoAmount(std::string_view text, std::size_t cursor, std::string_view typed,
                                         const AmountEntryRules& rules) {
    // Stays empty until some character is accepted, so a wholly refused paste gives no value
    // rather than the unchanged text.
    std::optional<AmountEdit> result;
    AmountEdit field{std::string(text), std::min(cursor, text.size())};
    for (const char c : typed) {
        if (std::optional<AmountEdit> next = TypeAmountCharacter(field.text, field.cursor, c, rules)) {
            field = *next;
            result = field;
        }
    }
    return result;
}

std::string ReformatAmount(std::string_view text) {
    if (text.empty()) return {};
    return FormatNumber(LeadingNumber(text), Mask::Plain);
}

std::string AmountTextWhenLeft(std::string_view text, const AmountEntryRules& rules) {
    if (!rules.formatWhenLeft) return std::string(text);
    return FormatText(text, Mask::Plain);
}

}  // namespace qm
