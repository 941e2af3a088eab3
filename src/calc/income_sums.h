// The income sums the tax steps share: the amounts are read by the
// leading-number rule, so an amount typed with a sign adds nothing.
#pragma once

#include "case/case_record.h"

namespace qm {

// Wages plus self-employment income.
double EarnedAmounts(const ParentInputs& parent);

// Wages, self-employment, alimony and interest income.
double MainIncomeAmounts(const ParentInputs& parent);

// The other-income amounts above 0 whose flag (subjectToStateTax, countsForEic,
// ...) is on.
double FlaggedOtherIncome(const ParentInputs& parent, bool OtherIncome::*flag);

}  // namespace qm
