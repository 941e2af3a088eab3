// The Analysis's figures: numbers as plain text and the fixed-width columns
// the side-by-side rows are made of.
#pragma once

#include <string>
#include <string_view>

namespace qm {


// A column figure (a computed number is taken as plain text first, never in
// exponent form, so leftovers of floating-point arithmetic round to 0.00): ".00" is added to a text without a decimal point ("0" to
// one ending in it), a numeric text gets two decimals and no thousands
// separators, and the result is cut or left-padded to 12 characters. An
// empty entry prints as 0.00; other text is kept as it is.
std::string FormatColumn(std::string_view text);
std::string FormatColumn(double value);

}  // namespace qm
