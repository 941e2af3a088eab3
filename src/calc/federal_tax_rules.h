// The federal amounts by filing status under a rule set: the tax, the child
// tax credit, the standard deductions and the exemption phase-out.
#pragma once

#include <optional>

#include "calc/filing_status.h"
#include "calc/tax_rules.h"

namespace qm {

// Tax on a taxable income by the rules' method (the exact schedule, or the
// Tax Table below its limit); nullopt for Unknown.
std::optional<double> FederalTax(const FederalRules& rules, FilingStatusKind status,
                                 double taxableIncome);

// The schedule of the status on the taxable income itself; nullopt for
// Unknown. Without rules, the program's schedules.
std::optional<double> FederalScheduleTax(FilingStatusKind status, double taxableIncome,
                                         const FederalRules& rules = ProgramTaxRules().federal);

// Child tax credit: so much per qualifying child less the reduction per step
// of income over the status threshold, never below 0. nullopt for Unknown.
std::optional<double> ChildTaxCredit(const ChildTaxCreditRules& rules, FilingStatusKind status,
                                     double qualifyingChildren, double income);

// Personal exemptions after the high-income phase-out: a share of the
// unreduced amount per step of adjusted gross income over the threshold.
double PhasedOutExemptions(const FederalRules& rules, FilingStatusKind status,
                           double personalExemptions, double adjustedGrossIncome);

}  // namespace qm
