// The 2004 federal amounts by filing status: rate schedules, child tax
// credit, standard deductions and the exemption phase-out.
#pragma once

#include <optional>

#include "calc/filing_status.h"

namespace qm {

inline constexpr double kExemptionAmount = 3100.0;

// Tax on a taxable income by the schedule of the status; nullopt for Unknown.
std::optional<double> FederalScheduleTax(FilingStatusKind status, double taxableIncome);

// Child tax credit: 1,000 per qualifying child less 50 per full 1,000 of
// gross income over the status threshold, never below 0. nullopt for Unknown.
std::optional<double> ChildTaxCredit(FilingStatusKind status, double qualifyingChildren,
                                     double federalGrossIncome);

std::optional<double> FederalStandardDeduction(FilingStatusKind status);

// The one addition for age 65 or blindness.
std::optional<double> AdditionalStandardDeduction(FilingStatusKind status);

// Personal exemptions after the high-income phase-out: 2 % of the unreduced
// amount per step (2,500; 1,250 when separated) from the threshold on.
double PhasedOutExemptions(FilingStatusKind status, double personalExemptions,
                           double adjustedGrossIncome);

}  // namespace qm
