#include "documents/analysis_columns.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "case/number_masks.h"

namespace qm {

std::string analysis::PlainNumber(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);
    const auto ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);  // 15 digits
    const int exponent = std::atoi(text.c_str() + ePos + 1);

    std::string integerPart;
    std::string fraction;
    if (exponent < 0) {
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= static_cast<int>(digits.size())) {
        integerPart = digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, static_cast<std::size_t>(exponent + 1));
        fraction = digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (integerPart.empty()) integerPart = "0";
    std::string out = value < 0 ? "-" : "";
    out += integerPart;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string FormatColumn(std::string_view text) {
    std::string figure(text);
    const auto point = figure.find('.');
    if (point == std::string::npos) {
        figure += ".00";
    } else if (point + 1 == figure.size()) {
        figure += "0";
    }
    figure = FormatText(figure, Mask::Plain);
    constexpr std::size_t kWidth = 12;
    if (figure.size() > kWidth) return figure.substr(0, kWidth);
    return std::string(kWidth - figure.size(), ' ') + figure;
}

std::string FormatColumn(double value) { return FormatColumn(analysis::PlainNumber(value)); }

}  // namespace qm
