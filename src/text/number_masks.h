// The number masks of the screens and the court documents.
#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class Mask {
    Dollar,       // "$##,##0.00" and "$#,#0.00": $1,234.50
    Grouped,      // "##,##0.00" and "#,##0.00":  1,234.50
    Plain,        // "###0.00":                   1234.50
    PlusGrouped,  // "+#,#0.00":                  +1,234.50
    Percent,      // "#0%" of a fraction:         0.25 -> 25%
};

// Formats a value with a mask. Rounding is half away from zero on the value
// taken to 15 significant digits, so 1.005 shows as 1.01 although its binary
// fraction lies just below. A negative value gets a leading minus sign before
// the whole result; a value that rounds to zero shows no sign.
std::string FormatNumber(double value, Mask mask);

// A mask applied to a text: a numeric text is formatted, any other text is
// returned unchanged (an empty text stays empty).
std::string FormatText(std::string_view text, Mask mask);

// Whether a text reads as a whole number: optional blanks and sign, digits
// (thousands separators allowed) with at most one decimal point.
bool IsNumericText(std::string_view text);

// Amounts a worksheet subtracts: "<" + masked amount + ">".
std::string Subtracted(double value, Mask mask);

// Rounds half away from zero to `decimals` places on the value's 15
// significant digits; the basis of the masks, usable for arithmetic.
double RoundHalfAway(double value, int decimals);

}  // namespace qm
