#include "text/plain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/number_masks.h"

namespace qm {

std::string PlainNumber(double value) {
    if (!std::isfinite(value) || value == 0.0) return "0";
    // Round to 15 significant digits first, so binary noise such as
    // 27.000000000000004 disappears, then print the shortest fixed form.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 14 - magnitude);
    const double rounded = RoundHalfAway(value, decimals);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed);
    if (res.ec != std::errc{}) return "0";
    std::string text(buf, res.ptr);
    if (text == "-0") return "0";
    return text;
}

}  // namespace qm
