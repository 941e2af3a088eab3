// The earned income credit computed from its parameters the way the
// published EIC Table is made: the credit formula at the midpoint of the
// 50-dollar band that holds the income, rounded to the dollar.
#pragma once

#include <cstddef>

#include "calc/tax_rules.h"

namespace qm {

// The column of a count of EIC children: none, one, two or more.
std::size_t EicColumnFor(double eicChildren);

// The table amount for `income` (earned income or adjusted gross income): 0
// for no income and at or above the column's limit, also inside the band
// that holds the limit. That band is taken at the midpoint of its part below
// the limit.
double EicTableAmount(const EicRules& rules, bool joint, std::size_t column, double income);

// The credit with the adjusted gross income test: from the test income on,
// an AGI other than the earned income gives the smaller of the two amounts.
double EicWithIncomeTest(const EicRules& rules, bool joint, std::size_t column, double earnedIncome,
                         double adjustedGrossIncome);

}  // namespace qm
