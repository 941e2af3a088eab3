/*
 * Reads the number at the start of a text by copying its optional sign, its digits and one decimal
 * point into a buffer, then parsing that buffer with std::from_chars; the two public readers
 * differ only in whether a sign is taken.
 */
#include "text/amount_text.h"

#include <charconv>
#include <string>

namespace qm {
namespace {

// With a sign allowed, "  -12.50x" skips the blanks, collects "-12.50", stops at 'x' and gives
// -12.5; a second point also ends reading, so "1.2.3" gives 1.2.
double ReadNumber(std::string_view text, bool allowSign) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string digits;
    if (allowSign && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') digits += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    // from_chars, not strtod: the value must not depend on the user's locale.
    double value = 0.0;
    const char* first = digits.data();
    // The minus is stripped before parsing and applied to the result; a plus is never copied, as
    // from_chars does not take one.
    if (*first == '-') ++first;
    std::from_chars(first, digits.data() + digits.size(), value);
    return digits[0] == '-' ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) { return ReadNumber(text, false); }

double SignedLeadingNumber(std::string_view text) { return ReadNumber(text, true); }

}  // namespace qm
