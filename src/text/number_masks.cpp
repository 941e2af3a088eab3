/*
 * Formats amounts with a display mask by rounding decimal digits rather than the binary value.
 * RoundMagnitude writes the value with 15 significant digits, places the decimal point by the
 * exponent and rounds the digit string half up; FormatNumber adds grouping, currency or percent
 * marks and the sign, and RoundHalfAway parses the rounded digits back. FormatText applies the
 * masks to typed text that IsNumericText accepts and returns other text unchanged.
 */
#include "text/number_masks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace qm {
namespace {

// A non-negative decimal rounded to a fixed number of places, as digit
// strings: integer part (no leading zeros, "0" for none) and fraction.
struct DecimalDigits {
    std::string integerPart;
    std::string fraction;
    bool isZero() const {
        return integerPart.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

DecimalDigits RoundMagnitude(double magnitude, int decimals) {
    // 15 significant digits in scientific form: d.dddddddddddddde[+-]XX
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);
    const auto ePos = text.find('e');
    // Dropping the point after the first digit leaves the 15 digits in a row.
    std::string mantissa = text.substr(0, 1) + text.substr(2, ePos - 2);  // 15 digits
    int exponent = std::atoi(text.c_str() + ePos + 1);

    // Digits of the value as "integer.fraction" with padding to cover the
    // rounding position.
    std::string digits;  // all digits, decimal point after `pointPos` digits
    int pointPos = exponent + 1;
    // A value below 0.1 gets zeros in front so the point can sit before the first digit: 0.004 has
    // exponent -3, pointPos -2, digits "00400…", so with 2 places kept is "00" and the next digit
    // 4 does not round up.
    if (pointPos <= 0) {
        digits = std::string(static_cast<std::size_t>(-pointPos), '0') + mantissa;
        pointPos = 0;
    } else {
        digits = mantissa;
        if (static_cast<int>(digits.size()) < pointPos) digits.append(pointPos - digits.size(), '0');
    }
    const int needed = pointPos + decimals + 1;  // one digit past the kept ones
    if (static_cast<int>(digits.size()) < needed) digits.append(needed - digits.size(), '0');

    std::string kept = digits.substr(0, static_cast<std::size_t>(pointPos + decimals));
    // Only the first dropped digit decides. 2.675 is written as 2.67500000000000 though the double
    // lies a little below it, so "267" with next digit 5 rounds up to 2.68.
    const bool roundUp = digits[static_cast<std::size_t>(pointPos + decimals)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        // A carry runs through trailing nines; past the first digit a 1 is put in front and the
        // point moves right, so 9.995 gives "1000" and 10.00.
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++pointPos;
        }
    }
    DecimalDigits out;
    out.integerPart = kept.substr(0, static_cast<std::size_t>(pointPos));
    out.fraction = kept.substr(static_cast<std::size_t>(pointPos));
    const auto firstNonZero = out.integerPart.find_first_not_of('0');
    // Leading zeros from the padding go, keeping "0" when nothing else is left.
    out.integerPart = firstNonZero == std::string::npos ? "0" : out.integerPart.substr(firstNonZero);
    return out;
}

std::string Group(const std::string& integerPart) {
    std::string out;
    const std::size_t n = integerPart.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits from it to the end:
        // "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerPart[i];
    }
    return out;
}

}  // namespace

double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const DecimalDigits d = RoundMagnitude(std::fabs(value), decimals);
    std::string text = d.integerPart;
    if (!d.fraction.empty()) text += "." + d.fraction;
    double result = 0.0;
    // The rounded digits are parsed back, so the result is the double nearest the decimal
    // rounding.
    std::from_chars(text.data(), text.data() + text.size(), result);
    return value < 0 ? -result : result;
}

std::string FormatNumber(double value, Mask mask) {
    if (!std::isfinite(value)) value = 0.0;
    double magnitude = std::fabs(value);
    int decimals = 2;
    if (mask == Mask::Percent) {
        // A percent mask shows the value times 100 with no decimals: 0.125 gives 12.5, which
        // rounds to "13%".
        magnitude *= 100.0;
        decimals = 0;
    }
    const DecimalDigits d = RoundMagnitude(magnitude, decimals);
    std::string body;
    switch (mask) {
        case Mask::Dollar: body = "$" + Group(d.integerPart) + "." + d.fraction; break;
        case Mask::Grouped: body = Group(d.integerPart) + "." + d.fraction; break;
        case Mask::Plain: body = d.integerPart + "." + d.fraction; break;
        case Mask::PlusGrouped: body = "+" + Group(d.integerPart) + "." + d.fraction; break;
        case Mask::Percent: body = d.integerPart + "%"; break;
    }
    // The sign follows the rounded digits, so -0.001 shows as "0.00" rather than "-0.00".
    return (value < 0 && !d.isZero()) ? "-" + body : body;
}

bool IsNumericText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && !point) {
            continue;
        } else {
            break;
        }
    }
    while (i < text.size() && text[i] == ' ') ++i;
    return digit && i == text.size();
}

std::string FormatText(std::string_view text, Mask mask) {
    if (!IsNumericText(text)) return std::string(text);
    std::string cleaned;
    for (char c : text) {
        // The commas, spaces and plus accepted above are removed, and a leading minus is taken off
        // and put back on the value, before parsing.
        if (c != ',' && c != ' ' && c != '+') cleaned += c;
    }
    const bool negative = !cleaned.empty() && cleaned[0] == '-';
    if (negative) cleaned.erase(0, 1);
    double value = 0.0;
    std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    return FormatNumber(negative ? -value : value, mask);
}

// For 12.5 with the dollar mask this gives "<$12.50>".
std::string Subtracted(double value, Mask mask) { return "<" + FormatNumber(value, mask) + ">"; }

}  // namespace qm
