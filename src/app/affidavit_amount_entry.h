// The amount fields of the affidavit screen: which keys they take, what they
// hold and how they read when left. Values that go into a fixed-column line
// are held to what the column can take once formatted, so a long number can
// never push the columns after it out of place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kUnknownValue = "Unknown";

struct AmountFieldRules {
    std::size_t maxLength = 10;
    // The widest text the field may read as once formatted "###0.00"; 0 for
    // fields that go into no column (retainer fees, deductions, requests).
    std::size_t columnWidth = 0;
    // Market value and encumbrance: the small letter "u" stands for "Unknown".
    bool unknownAllowed = false;
    // Every amount field but the retainer fees is formatted when left.
    bool formatWhenLeft = true;
};

// The rules of each kind of amount field.
AmountFieldRules AssetValueRules();         // 11 characters, column of 11
AmountFieldRules ExpenseAmountRules();      // 10 characters, read from the line's last 10
AmountFieldRules InstallmentAmountRules();  // 10 characters, column of 10
AmountFieldRules RetainerFeeRules();        // 10 characters, not formatted
AmountFieldRules PlainAmountRules();        // 10 characters, also once formatted (deductions, requests)

enum class AmountKey {
    accept,      // the character is typed
    refuse,      // nothing happens
    setUnknown,  // the field becomes "Unknown"
};

// What a typed character does to a field holding `current`: digits and one
// decimal point are taken, "u" gives "Unknown" where allowed, all else is
// refused (editing keys never reach this rule).
AmountKey AmountKeyFor(std::string_view current, char32_t typed, const AmountFieldRules& rules);

// Whether a field may hold `text`: empty, digits with at most one decimal
// point, or "Unknown" where allowed; within the length and, formatted, the
// column.
bool IsAmountFieldText(std::string_view text, const AmountFieldRules& rules);

// The text after leaving the field: "###0.00" for a number, any other text
// (empty, "Unknown") unchanged.
std::string AmountTextWhenLeft(std::string_view text, const AmountFieldRules& rules);

}  // namespace qm
