// Numbers on client-file lines: the general format the files have always
// used, and the lenient reading of a numeric line.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// The number as the general format writes it, without the surrounding
// spaces: up to 15 significant digits, "." as decimal point, no leading zero
// before the point (".25", "-.5"), exponent form ("1.5E+20") outside the
// range where plain digits stay short. Minus zero is "0".
std::string GeneralNumberText(double value);

// A number line: one space before a non-negative number (a minus sign in its
// place for a negative one) and one space after, as in " 1 ", "-2.5 ",
// " .25 ". A value that is not finite cannot be written as a number and gives
// the empty line of a value never set.
std::string GeneralNumberLine(double value);

// The number at the start of a line after leading blanks, with an optional
// sign; 0 when the line holds no number.
double ReadNumberLine(std::string_view line);

// ReadNumberLine taken to the nearest whole number (halves away from zero),
// held within +-1e9 so that hostile values convert safely.
int ReadWholeNumberLine(std::string_view line);

}  // namespace qm
