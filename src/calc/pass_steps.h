// The steps of a calculation pass. Each step works on one parent; the pass
// (calculation_pass.cpp) calls every step for the noncustodial parent and
// then for the custodial parent before it moves to the next step.
#pragma once

#include "calc/calculation_pass.h"
#include "calc/tax_rules.h"

namespace qm {

struct PassContext {
    CaseRecord& record;
    const std::string& dataPath;
    CalcResults& calcResults;
    PassOutcome& outcome;

    CaseRecord& caseRecord() { return record; }
    CalcResults& results() { return calcResults; }
    // The rules the case is computed by.
    const TaxRules& rules() const { return TaxRulesFor(record.taxRuleSet); }
};

// A step returns false when the pass must end where it is (a table could not
// be read); it has then filled the outcome.

// Step 2: federal gross income.
void StepFederalGrossIncome(PassContext& ctx, Party party);
// Step 3: child tax credit into the additional federal credit.
void StepChildTaxCredit(PassContext& ctx, Party party);
// Step 4: exemptions and the federal standard deduction.
void StepExemptionsAndDeductions(PassContext& ctx, Party party);
// Step 5: earned income credits from the EIC tables, then the override.
bool StepEarnedIncomeCredit(PassContext& ctx, Party party);
// Step 6: half of the self-employment tax.
void StepSelfEmploymentTax(PassContext& ctx, Party party);
// Step 7: spousal support deduction and federal adjusted gross income.
void StepAdjustedGrossIncome(PassContext& ctx, Party party);
// Step 8: exemption phase-out.
void StepExemptionPhaseOut(PassContext& ctx, Party party);
// Step 9: federal taxable income.
void StepFederalTaxableIncome(PassContext& ctx, Party party);
// Step 10: federal tax liability.
void StepFederalTax(PassContext& ctx, Party party);
// Step 11: Iowa income and deductions.
void StepIowaIncome(PassContext& ctx, Party party);
// Step 12: Iowa rate schedule.
void StepIowaTableTax(PassContext& ctx, Party party);
// Step 13: Iowa credits and low-income exemption.
void StepIowaCredits(PassContext& ctx, Party party);
// Step 14: ending Iowa tax with school surtax and override.
void StepIowaTax(PassContext& ctx, Party party);
// Step 15: social security (FICA) and the full self-employment tax.
void StepFica(PassContext& ctx, Party party);
// After step 15: the refundable additional child tax credit.
void StepAdditionalChildTaxCredit(PassContext& ctx, Party party);
// Step 16: child care credits and the net child care expense.
void StepChildCare(PassContext& ctx, Party party);
// Step 17: qualified additional dependents deduction.
void StepAdditionalDependents(PassContext& ctx, Party party);
// Step 18: total annual deductions.
void StepTotalDeductions(PassContext& ctx, Party party);
// Step 19: guideline gross, net annual and net monthly income.
void StepNetIncome(PassContext& ctx, Party party);

// The Iowa rate schedule of the rules on a taxable income.
double IowaRateScheduleTax(const IowaRules& rules, double taxableIncome);

// Case-level steps 20 to 22.
bool StepGuidelinePercentage(PassContext& ctx);
void StepMonthlySupport(PassContext& ctx);
void StepExtraordinaryVisitation(PassContext& ctx);

}  // namespace qm
