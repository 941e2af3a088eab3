// What an amount field takes, in every window: one structure of rules, one
// key filter, and pasted text taken as if typed one character at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The word an asset value may hold instead of a number.
inline constexpr const char* kUnknownValue = "Unknown";

struct AmountEntryRules {
    // Characters the field takes; 0: no limit.
    std::size_t maxLength = 10;
    // While the field holds no decimal point, a digit is refused once it has
    // this many characters; 0: no such limit.
    std::size_t maxWithoutPoint = 0;
    // Whether that limit refuses the decimal point too (no ninth character
    // at all) or digits only.
    bool pointCountsTowardLimit = false;
    // The widest the text may read once formatted "###0.00", so a value
    // never pushes a fixed-column line out of place; 0: no such limit.
    std::size_t columnWidth = 0;
    // The small letter "u" makes the field read "Unknown".
    bool unknownAllowed = false;
    // The field formats itself when left (`AmountTextWhenLeft`); fields
    // whose window formats them leave this off.
    bool formatWhenLeft = false;
};

struct AmountEdit {
    std::string text;
    std::size_t cursor = 0;  // after the last character typed
};

// Typing `typed` at `cursor` into a field holding `text` (without any
// selection the typing replaces), one character at a time: a key typed or
// text pasted, dropped or given by an input method. Digits and one decimal
// point are taken within the limits, "u" gives "Unknown" where allowed, a
// number typed over "Unknown" starts afresh; every other character is
// dropped. No value when every character is refused. Editing keys such as
// Backspace are not typed text: the field always takes them.
std::optional<AmountEdit> TypeIntoAmount(std::string_view text, std::size_t cursor, std::string_view typed,
                                         const AmountEntryRules& rules);

// The "###0.00" form of the text's leading number; an empty text stays empty.
std::string ReformatAmount(std::string_view text);

// What a field that formats itself reads once left: a number "###0.00", any
// other text (empty, "Unknown") unchanged. Other fields stay as they are.
std::string AmountTextWhenLeft(std::string_view text, const AmountEntryRules& rules);

}  // namespace qm
