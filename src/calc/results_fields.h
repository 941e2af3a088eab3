// Every field of the results by its name, for output that lists them all
// (the command line's JSON, diagnostics).
#pragma once

#include <string_view>

#include "calc/calc_results.h"

namespace qm {

// Calls numberField(name, const ResultValue&) or textField(name, text) for
// each field of a parent's results, in declaration order.
template <typename NumberField, typename TextField>
void ForEachPartyResult(const PartyResults& r, NumberField numberField, TextField textField) {
// #field turns the member name into the reported name, so the text always matches the member. A
// field added to PartyResults needs its own line here, or it is never passed to either callback.
#define QM_NUMBER(field) numberField(std::string_view(#field), r.field)
    // Each callback runs once per field, in this fixed order, which is the order the callers see.
    QM_NUMBER(exemptionCount);
    QM_NUMBER(personalExemptions);
    QM_NUMBER(additionalStandardDeduction);
    QM_NUMBER(federalStandardDeduction);
    QM_NUMBER(federalGrossIncome);
    QM_NUMBER(stateGrossIncome);
    QM_NUMBER(federalEic);
    QM_NUMBER(spousalSupportDeduction);
    QM_NUMBER(federalTaxableIncome);
    // The one text field, sent to textField between the numbers so the declaration order is kept.
    textField(std::string_view("filingStatusCode"), r.filingStatusCode);
    QM_NUMBER(federalTax);
    QM_NUMBER(eicEarnedIncome);
    QM_NUMBER(stateEic);
    QM_NUMBER(halfSelfEmploymentTax);
    QM_NUMBER(stateTableTax);
    QM_NUMBER(stateTaxableIncome);
    QM_NUMBER(stateTax);
    QM_NUMBER(reservedResult);
    QM_NUMBER(federalChildCareCreditComputed);
    QM_NUMBER(stateChildCareCreditComputed);
    QM_NUMBER(childCareCreditsComputed);
    QM_NUMBER(additionalDependentsDeduction);
    QM_NUMBER(federalChildCareCredit);
    QM_NUMBER(stateChildCareCredit);
    QM_NUMBER(stateChildCareRefund);
    QM_NUMBER(netChildCareExpense);
    QM_NUMBER(childCareExpense);
    QM_NUMBER(netAnnualIncome);
    QM_NUMBER(totalDeductions);
    QM_NUMBER(netMonthlyIncome);
    QM_NUMBER(ficaTax);
    QM_NUMBER(guidelineGrossIncome);
    QM_NUMBER(ficaIncome);
    QM_NUMBER(ficaOnWages);
    QM_NUMBER(stateSelfEmploymentDeduction);
    QM_NUMBER(stateStandardDeduction);
    QM_NUMBER(statePersonalCredits);
    QM_NUMBER(federalTaxBeforeCredits);
    QM_NUMBER(stateNetIncome);
    QM_NUMBER(stateLowIncomeExempt);
    QM_NUMBER(schoolSurtax);
    QM_NUMBER(schoolSurtaxRate);
    QM_NUMBER(federalAdjustedGrossIncome);
    QM_NUMBER(reservedAnalysisFlag);
#undef QM_NUMBER
}

// The case-level values of the results.
template <typename NumberField>
void ForEachCaseResult(const CalcResults& r, NumberField numberField) {
    // Case-level values have no text field, so one callback serves all six, again by a fixed name
    // string per member.
    numberField(std::string_view("guidelinePercentage"), r.guidelinePercentage);
    numberField(std::string_view("guidelineSupport"), r.guidelineSupport);
    numberField(std::string_view("minimumSupportApplied"), r.minimumSupportApplied);
    numberField(std::string_view("beyondGuidelines"), r.beyondGuidelines);
    numberField(std::string_view("visitationReduction"), r.visitationReduction);
    numberField(std::string_view("adjustedSupport"), r.adjustedSupport);
}

}  // namespace qm
