// The breakdown of a loan's payments into principal and interest, one list
// line per month, as the finance calculator shows it under its header.
#pragma once

#include <string>
#include <vector>

#include "tools/annuity.h"

namespace qm::finance {

inline constexpr int kMostTableLines = 720;  // 60 years of months
inline constexpr const char* kAmortizationHeader =
    "    Month/Yr        Payment                Principal                Interest";

// x brought to whole cents the way the table always has: add half a cent,
// then cut the fraction of a cent off toward minus infinity.
double ToWholeCents(double amount);

// One line: the period right-aligned to end in column 5, "/", the year
// padded to 5 characters, then payment, principal and interest, each in
// "###,###,##0.00" and separated by 5 spaces.
std::string AmortizationLine(int period, int year, double payment, double principal,
                             double interest);

// The lines of the first min(periods, 720) payments; the year goes up after
// every 12 lines.
std::vector<std::string> AmortizationLines(double rate, double payment, int periods,
                                           PaymentTiming timing);

}  // namespace qm::finance
