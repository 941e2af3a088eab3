// The federal credits taken from a parent's tax before credits, in the order
// of the parent's rule set: under the law's order the dependent care credit
// first, then the child tax credit (the additional federal credit) within
// what is left.
#pragma once

#include <optional>

#include "calc/calc_results.h"
#include "calc/income_sums.h"
#include "calc/tax_rules.h"
#include "case/case_record.h"

namespace qm {

struct FederalCreditSplit {
    double taxBeforeCredits = 0.0;
    double dependentCareCredit = 0.0;  // allowed ahead of the child tax credit; 0 otherwise
    double childTaxCreditUsed = 0.0;   // the part of the additional federal credit taken
};

// nullopt when the filing status has no schedule. Reads the federal taxable
// income and, for the dependent care credit, the adjusted gross income.
std::optional<FederalCreditSplit> SplitFederalCredits(const TaxRules& rules, const CaseRecord& record,
                                                      Party party, const PartyResults& results);

// The federal dependent care credit before any limit (0 when none is due).
double ComputedDependentCareCredit(const ChildCareRules& rules, const ParentInputs& parent,
                                   const PartyResults& results);

// What the refundable additional child tax credit is measured on.
struct RefundableCreditInputs {
    double unusedCredit = 0.0;  // the child tax credit the tax did not take
    double earnedIncome = 0.0;
    double qualifyingChildren = 0.0;
    double payrollTaxes = 0.0;  // social security and Medicare on wages plus half the self-employment tax
    double earnedIncomeCredit = 0.0;
};
double RefundableChildTaxCredit(const ChildTaxCreditRules& rules, const RefundableCreditInputs& in);

}  // namespace qm
