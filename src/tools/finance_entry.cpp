/*
 * Reads an input box answer twice. A lenient scan finds the leading number, which decides whether
 * the answer counts as zero, and a strict parse turns the whole text into the number the formulas
 * use. Both share the blank, sign and "$" readers and pass their digit string to std::from_chars.
 * An out-of-range value gives no number, or 0 for the leading one.
 */
#include "tools/finance_entry.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace qm::finance {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
}

// Reads "[sign][$]" at `i`; returns -1 or +1.
double ReadSignAndDollar(std::string_view text, std::size_t& i) {
    double sign = 1.0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') sign = -1.0;
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
        SkipBlanks(text, i);
    }
    return sign;
}

std::optional<double> ParseDigits(const std::string& digits) {
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Takes digits and at most one point after blanks, sign and "$", stopping at the first other
// character: "  -$ 12.5abc" gives -12.5, "1,000" gives 1, and "." or "" give 0.
double LeadingNumberOf(std::string_view text) {
    std::size_t i = 0;
    SkipBlanks(text, i);
    const double sign = ReadSignAndDollar(text, i);
    std::string digits;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits += text[i];
        } else if (text[i] == '.' && !point) {
            point = true;
            digits += '.';
        } else {
            break;
        }
    }
    if (digits.find_first_of("0123456789") == std::string::npos) return 0.0;
    // "5." and ".5" become "5" and "0.5" before from_chars reads them.
    if (digits.back() == '.') digits.pop_back();
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    const auto value = ParseDigits(digits);
    return value ? sign * *value : 0.0;
}

// The integer part with thousands separators only between groups of three
// ("1,000", "12,345,678"); "10,00" and "1,,0" are not numbers.
bool ReadGroupedInteger(std::string_view text, std::size_t& i, std::string& digits) {
    std::size_t groupLength = 0;
    bool grouped = false;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits += c;
            ++groupLength;
        } else if (c == ',') {
            // A comma fails if it opens the number, follows another comma, ends a group that is
            // not three digits long, or comes after more than three leading digits. So "1234,567"
            // fails here, and "10,00" fails at the final check.
            if (groupLength == 0 || (grouped && groupLength != 3) || (!grouped && groupLength > 3)) {
                return false;
            }
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
        ++i;
    }
    return !grouped || groupLength == 3;
}

}  // namespace

FinanceEntry ReadFinanceEntry(std::string_view typed) {
    FinanceEntry entry;
    entry.typed = std::string(typed);
    entry.leadingNumber = LeadingNumberOf(typed);

    std::size_t i = 0;
    SkipBlanks(typed, i);
    const double sign = ReadSignAndDollar(typed, i);
    std::string digits;
    // A failed grouping returns with only leadingNumber set, so "10,00" counts as ten for the zero
    // test but has no number.
    if (!ReadGroupedInteger(typed, i, digits)) return entry;
    if (i < typed.size() && typed[i] == '.') {
        ++i;
        std::string fraction;
        while (i < typed.size() && IsDigit(typed[i])) fraction += typed[i++];
        // Only a non-empty fraction is kept: "5." reads as 5, and "." leaves digits empty.
        if (!fraction.empty()) digits += (digits.empty() ? "0." : ".") + fraction;
    }
    SkipBlanks(typed, i);
    if (i < typed.size() && typed[i] == '%') {
        entry.percentSign = true;
        ++i;
        SkipBlanks(typed, i);
    }
    if (digits.empty() || i != typed.size()) {
        // Text after the "%", or no digits at all, also clears the percent sign, so "12 % x" has
        // neither a number nor a sign.
        entry.percentSign = false;
        return entry;
    }
    if (const auto value = ParseDigits(digits)) entry.number = sign * *value;
    return entry;
}

double AnnualRateFraction(double entered, bool percentSign) {
    // "1.5" gives 0.015, and "1" stays 1.
    return (percentSign || entered > 1.0) ? entered / 100.0 : entered;
}

}  // namespace qm::finance
