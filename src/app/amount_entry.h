// What an amount field of the main screen accepts: the key filter, the
// length limits, pasted text and the "###0.00" form it is left in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

struct AmountFieldRules {
    std::size_t maxLength = 10;
    // Digits allowed while the field holds no decimal point; 0: no such limit.
    std::size_t maxWholeDigits = 0;
};

// Every amount: 10 characters.
inline constexpr AmountFieldRules kAmountRules{};
// The noncustodial parent's wage: at most 8 characters before a decimal
// point, so that 12345678.99 can still be typed.
inline constexpr AmountFieldRules kNoncustodialWageRules{11, 8};

// Whether a typed character may join `text` (the field without any selected
// text the character replaces): digits and one decimal point, within the
// length limits. Backspace ('\b') is always accepted.
bool AcceptsAmountKey(std::string_view text, char key, const AmountFieldRules& rules);

struct AmountInsertion {
    std::string text;
    std::size_t cursor = 0;  // after the last character inserted
};

// Pasted (or otherwise inserted) text obeys the same filter as typing: each
// character is offered at the cursor in turn and the refused ones are left
// out. `text` is the field without the selection the insertion replaces.
AmountInsertion InsertIntoAmount(std::string_view text, std::size_t cursor,
                                 std::string_view inserted, const AmountFieldRules& rules);

// The form an amount is left in: "###0.00" of its leading number; an empty
// text stays empty.
std::string ReformatAmount(std::string_view text);

}  // namespace qm
