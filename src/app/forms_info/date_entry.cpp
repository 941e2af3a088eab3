/*
 * Judges each key typed into an "mm/dd/yy" field from the text so far, with no caret position. It
 * refuses other characters, misplaced slashes and months or days that cannot exist, pads a
 * one-digit month or day with "0", and puts in the slash that is due. The result says whether to
 * accept the key and, when set, the text that replaces the field's text first.
 */
#include "app/forms_info/date_entry.h"

#include <algorithm>

namespace qm {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int SlashCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '/')); }

// The number two digit characters make, or -1 when either is not a digit.
int TwoDigitNumber(char tens, char units) {
    if (!IsDigit(tens) || !IsDigit(units)) return -1;
    return (tens - '0') * 10 + (units - '0');
}

DateKeyDecision Refuse() { return {}; }
DateKeyDecision Accept() { return {true, false, {}}; }
DateKeyDecision ReplaceThenAccept(std::string text) { return {true, true, std::move(text)}; }

}  // namespace

DateKeyDecision JudgeDateKey(std::string_view text, char key) {
    if (key == kBackspaceKey) return Accept();
    if (!IsDigit(key) && key != '/') return Refuse();

    const std::size_t length = text.size();
    const int slashes = SlashCount(text);
    if (key == '/') {
        // "0" before a slash would be month 0, and a third slash has no place.
        if (text.empty() || text.back() == '/' || slashes >= 2 || text == "0") return Refuse();
        // "5" then "/" turns the field into "05", and the slash follows.
        if (length == 1) return ReplaceThenAccept("0" + std::string(text));
        if (length == 4) {
            // "05/7" then "/" becomes "05/07" before the slash goes in.
            return ReplaceThenAccept(std::string(text.substr(0, 3)) + "0" + std::string(text.substr(3)));
        }
        return Accept();
    }

    // A digit from here on.
    if (key == '0' && length < 5 && !text.empty() && text.back() == '0') return Refuse();
    // "12" then "3" becomes "12/" and the "3" follows.
    if (length == 2 && slashes == 0) return ReplaceThenAccept(std::string(text) + "/");
    if (length == 5 && slashes == 1) return ReplaceThenAccept(std::string(text) + "/");
    // "1" then "3" makes month 13 and is refused.
    if (length == 1 && TwoDigitNumber(text[0], key) > 12) return Refuse();
    // "05/3" then "2" makes day 32 and is refused.
    if (length == 4 && TwoDigitNumber(text[3], key) > 31) return Refuse();
    return Accept();
}

}  // namespace qm
