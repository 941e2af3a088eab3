// The income sums the tax bases and the guideline income are built from. The
// amounts are read by the leading-number rule, so an amount typed with a sign
// adds nothing.
#pragma once

#include "calc/tax_rules.h"
#include "case/case_record.h"

namespace qm {

// Wages, self-employment, alimony and interest income.
double MainIncomeAmounts(const ParentInputs& parent);

// Other-income amounts above 0 whose flag (e.g. &OtherIncome::subjectToFica)
// is on.
double FlaggedOtherIncome(const ParentInputs& parent, bool OtherIncome::*flag);

// Wages and the other-income amounts subject to social security.
double SocialSecurityWages(const ParentInputs& parent);

// An earned income by a rule of the set: wages and self-employment income,
// with or without the other income flagged "EIC" and half the
// self-employment tax.
double EarnedIncome(const EarnedIncomeRule& rule, const ParentInputs& parent,
                    double halfSelfEmploymentTax);

// Other-income amounts above 0, whatever their flags.
double PositiveOtherIncome(const ParentInputs& parent);

}  // namespace qm
