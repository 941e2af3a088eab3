/*
 * Formats Analysis figures as right-aligned text columns twelve characters wide. A number is
 * converted to plain text first and then formatted the same way as text.
 */
#include "documents/analysis_columns.h"

#include "text/number_masks.h"
#include "text/plain_number.h"

namespace qm {

std::string FormatColumn(std::string_view text) {
    std::string figure(text);
    const auto point = figure.find('.');
    // "12" becomes "12.00", "12." becomes "12.0", and "12.5" is left for the mask to complete.
    if (point == std::string::npos) {
        figure += ".00";
    } else if (point + 1 == figure.size()) {
        figure += "0";
    }
    figure = FormatText(figure, Mask::Plain);
    constexpr std::size_t kWidth = 12;
    // A figure too wide for the column loses its rightmost characters; a shorter one is padded on
    // the left, so "1234.00" gets five spaces.
    if (figure.size() > kWidth) return figure.substr(0, kWidth);
    return std::string(kWidth - figure.size(), ' ') + figure;
}

std::string FormatColumn(double value) { return FormatColumn(PlainNumber(value)); }

}  // namespace qm
