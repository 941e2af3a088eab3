// Numbers the forms print without a mask, such as a guideline percentage.
#pragma once

#include <string>

namespace qm {

// The value to 15 significant digits without trailing zeros or exponent:
// 20 prints as "20", 23.5 as "23.5", 0.1 * 3 * 100 as "30".
std::string PlainNumber(double value);

}  // namespace qm
