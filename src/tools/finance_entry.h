// Reading what people type into the finance calculator's input boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::finance {

// One input box answer, read two ways: its leading number decides whether
// the answer counts as zero (an empty answer and Cancel included), and the
// whole text is the number used in the formulas.
struct FinanceEntry {
    std::string typed;
    // The signed number at the start of the text; 0 when there is none.
    double leadingNumber = 0.0;
    // The whole text as a number: blanks around it, an optional sign, an
    // optional "$" in front, digits grouped by thousands separators ("1,000")
    // with an optional decimal point, and an optional "%" behind. Empty when
    // the text is anything else.
    std::optional<double> number;
    // The text ends in "%": the number is certainly a percentage.
    bool percentSign = false;

    bool countsAsZero() const { return leadingNumber == 0.0; }
};

FinanceEntry ReadFinanceEntry(std::string_view typed);

// The annual rate as a fraction: a rate above 1 is a percentage (10 means ten
// percent), 1 or less is already a fraction (0.10 is ten percent too, 1 is a
// hundred percent). With a "%" sign the entry is always a percentage, so
// " 0.5 %" is half a percent, not fifty.
double AnnualRateFraction(double entered, bool percentSign);

}  // namespace qm::finance
