// The hourly and overtime wage calculator's arithmetic: a yearly wage income
// from regular and overtime hours per week and their hourly wages.
#pragma once

#include <string>
#include <string_view>

namespace qm {

struct WageEntries {
    std::string regularHours;  // H, per week
    std::string wage;          // W, per hour
    std::string overtimeHours; // O, per week
    std::string overtimeWage;  // V, per hour
};

// (H x W + O x V) x 52, each entry read as its leading number (0 for none).
double YearlyWageIncome(const WageEntries& entries);

// The column's figures as shown: "$##,##0.00".
std::string YearlyWageIncomeText(const WageEntries& entries);
std::string TimeAndAHalfText(std::string_view wage);  // W x 1.5

// The yearly income as the wage field takes it: a plain number, "###0.00".
std::string YearlyWageIncomeAmount(const WageEntries& entries);

}  // namespace qm
