// The entry rules of the date fields ("mm/dd/yy") of the forms information
// screen: each typed key is judged against the field's text so far, slashes
// are filled in and impossible months and days are refused as they are typed.
#pragma once

#include <string>
#include <string_view>

namespace qm {

struct DateKeyDecision {
    bool accept = false;  // the key goes into the field
    // When set, the field's text is first replaced by this (a leading "0" or
    // the "/" that was due), and the caret goes to the end of it.
    bool replaceText = false;
    std::string text;
};

inline constexpr char kBackspaceKey = '\b';

// Judges `key` typed into a date field holding `text` (an ASCII character;
// kBackspaceKey for Backspace).
DateKeyDecision JudgeDateKey(std::string_view text, char key);

}  // namespace qm
