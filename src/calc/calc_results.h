// The results of the last calculation pass. Only the pass writes them; the
// main screen, the documents and the client file writer read them. A value
// that no step assigned reads as 0 and is written as an empty file line.
#pragma once

#include <array>
#include <string>

#include "case/party.h"
#include "case/result_value.h"

namespace qm {

struct PartyResults {
    ResultValue exemptionCount;
    ResultValue personalExemptions;
    ResultValue additionalStandardDeduction;
    ResultValue federalStandardDeduction;
    ResultValue federalGrossIncome;
    ResultValue stateGrossIncome;
    ResultValue federalEic;
    ResultValue spousalSupportDeduction;
    ResultValue federalTaxableIncome;
    std::string filingStatusCode;  // "Si", "He", "Se", "Jo"
    ResultValue federalTax;
    ResultValue eicEarnedIncome;
    ResultValue stateEic;
    ResultValue halfSelfEmploymentTax;
    ResultValue stateTableTax;
    ResultValue stateTaxableIncome;
    ResultValue stateTax;
    ResultValue reservedResult;  // assigned by no step
    ResultValue federalChildCareCreditComputed;
    ResultValue stateChildCareCreditComputed;
    ResultValue childCareCreditsComputed;
    ResultValue additionalDependentsDeduction;
    ResultValue federalChildCareCredit;
    ResultValue stateChildCareCredit;
    ResultValue stateChildCareRefund;
    ResultValue netChildCareExpense;
    ResultValue childCareExpense;
    ResultValue netAnnualIncome;
    ResultValue totalDeductions;
    ResultValue netMonthlyIncome;
    ResultValue ficaTax;
    ResultValue guidelineGrossIncome;
    ResultValue ficaIncome;
    ResultValue ficaOnWages;
    ResultValue stateSelfEmploymentDeduction;
    ResultValue stateStandardDeduction;
    ResultValue statePersonalCredits;
    ResultValue federalTaxBeforeCredits;  // only set while an additional federal credit is entered
    ResultValue stateNetIncome;
    ResultValue stateLowIncomeExempt;
    ResultValue schoolSurtax;
    ResultValue schoolSurtaxRate;
    ResultValue federalAdjustedGrossIncome;
    ResultValue reservedAnalysisFlag;  // assigned by no step
    // The refundable part of the child tax credit (0 under the program's rules).
    ResultValue additionalChildTaxCredit;

    friend bool operator==(const PartyResults&, const PartyResults&) = default;
};

struct CalcResults {
    std::array<PartyResults, 2> parties;  // indexed by Party
    ResultValue guidelinePercentage;
    ResultValue guidelineSupport;
    ResultValue minimumSupportApplied;
    ResultValue beyondGuidelines;
    ResultValue visitationReduction;
    ResultValue adjustedSupport;
    // Total assets of the last Financial Affidavit produced in this run.
    ResultValue affidavitTotalAssets;

    PartyResults& of(Party p) { return parties[Index(p)]; }
    const PartyResults& of(Party p) const { return parties[Index(p)]; }

    friend bool operator==(const CalcResults&, const CalcResults&) = default;
};

}  // namespace qm
