// The income sums the tax bases and the guideline income are built from.
#pragma once

#include "case/case_record.h"

namespace qm {

// Wages + self-employment + alimony + interest.
double MainIncomeAmounts(const ParentInputs& parent);

// Other-income amounts above 0 whose flag (e.g. &OtherIncome::subjectToFica)
// is on.
double FlaggedOtherIncome(const ParentInputs& parent, bool OtherIncome::*flag);

// Other-income amounts above 0, whatever their flags.
double PositiveOtherIncome(const ParentInputs& parent);

}  // namespace qm
