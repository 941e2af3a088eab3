// The Analysis's figures: numbers as plain text and the fixed-width columns
// the side-by-side rows are made of.
#pragma once

#include <string>
#include <string_view>

namespace qm {
namespace analysis {

// A number as plain decimal text on 15 significant digits without trailing
// zeros ("20", "23.5", "-0.25"); never in exponent form, so that leftovers of
// floating-point arithmetic print as a tiny decimal and round to 0.00.
std::string PlainNumber(double value);

}  // namespace analysis

// A column figure: ".00" is added to a text without a decimal point ("0" to
// one ending in it), a numeric text gets two decimals and no thousands
// separators, and the result is cut or left-padded to 12 characters. An
// empty entry prints as 0.00; other text is kept as it is.
std::string FormatColumn(std::string_view text);
std::string FormatColumn(double value);

}  // namespace qm
