// Self-employment tax and employee social security / Medicare under a rule
// set.
#pragma once

#include "calc/tax_rules.h"

namespace qm {

struct SelfEmploymentIncomes {
    double selfEmployment = 0.0;
    double federalGrossIncome = 0.0;      // the room under the program's rule
    double socialSecurityWages = 0.0;     // the room under the law's rule
};

// The full self-employment tax.
double SelfEmploymentTax(const SocialSecurityRules& rules, const SelfEmploymentIncomes& incomes);

// The program's rule: the room under the wage base is measured against the
// federal gross income that contains the self-employment income.
double SelfEmploymentTax(double selfEmployment, double federalGrossIncome);

// Employee social security (up to the wage base) and Medicare on wages.
double EmployeeFica(double wages, const SocialSecurityRules& rules = ProgramTaxRules().socialSecurity);

}  // namespace qm
