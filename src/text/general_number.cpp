/*
 * Writes and reads the numbers of client-file lines: the writer formats with std::to_chars in
 * general form and reshapes the result, and the readers go through SignedLeadingNumber.
 */
#include "text/general_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/amount_text.h"

namespace qm {

std::string GeneralNumberText(double value) {
    if (!std::isfinite(value)) return {};
    // Minus zero compares equal to 0, so it also gives "0".
    if (value == 0) return "0";
    const bool negative = value < 0;
    char buffer[64];
    // %.15g semantics: 15 significant digits, trailing zeros dropped, plain
    // digits for exponents from -5 to 14.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::general, 15);
    std::string digits(buffer, result.ptr);
    // The magnitude is formatted, so 0.25 gives "0.25", loses its zero to ".25", and -0.5 becomes
    // "-.5".
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    const std::size_t e = digits.find('e');
    if (e != std::string::npos) digits[e] = 'E';
    return negative ? "-" + digits : digits;
}

std::string GeneralNumberLine(double value) {
    if (!std::isfinite(value)) return {};
    const std::string text = GeneralNumberText(value);
    return text[0] == '-' ? text + " " : " " + text + " ";
}

double ReadNumberLine(std::string_view line) { return SignedLeadingNumber(line); }

int ReadWholeNumberLine(std::string_view line) {
    const double value = std::round(ReadNumberLine(line));
    if (!std::isfinite(value)) return 0;
    // Clamping before the cast keeps the value within int's range, where converting a larger
    // double would be undefined.
    return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

}  // namespace qm
