// The one case in memory: everything entered for a client case on the main
// screen and the two calculation side windows, plus the forms information,
// the affidavit and the split custody state.
#pragma once

#include <array>
#include <string>

#include "case/affidavit_record.h"
#include "case/forms_info.h"
#include "case/party.h"
#include "case/split_custody.h"
#include "case/tax_rule_set.h"

namespace qm {

// Amount fields hold text: empty, or a number with two decimals and no
// thousands separator ("###0.00"). Counts and yes/no fields hold their list
// text ("0".."15", "No"/"Yes"). Flags are plain bools (check boxes).

struct OtherIncome {
    std::string description;
    std::string amount;
    bool subjectToFederalTax = true;
    bool subjectToStateTax = true;
    bool subjectToFica = true;
    bool countsForEic = false;

    bool operator==(const OtherIncome&) const = default;
};

struct ParentInputs {
    std::string name;
    std::string wageIncome;
    std::string selfEmploymentIncome;
    std::string alimonyIncome;
    std::string interestIncome;
    std::array<OtherIncome, 2> otherIncome;
    std::string qualifiedAdditionalDependents = "0";
    std::string taxDependentChildren = "0";
    std::string eicChildren = "0";
    std::string over65 = "No";
    std::string blind = "No";
    std::string filingStatus = "Single";
    std::string unionDues;
    std::string mandatoryPension;
    std::string medicalInsurance;
    std::string unreimbursedMedical;
    std::string priorChildSupport;
    std::string priorSpousalSupport;
    std::string priorMedicalSupport;
    std::string childCareExpense;
    std::string childrenInChildCare = "0";

    bool operator==(const ParentInputs&) const = default;
};

// Empty text = no override; "0.00" forces zero.
struct TaxOverrides {
    std::string federalTaxOverride;
    std::string stateTaxOverride;
    std::string ficaOverride;
    std::string federalStandardDeductionOverride;
    std::string stateStandardDeductionOverride;
    std::string eicOverride;
    std::string childCareFederalCreditOverride;
    std::string childCareStateCreditOverride;
    std::string childCareStateRefundOverride;
    std::string childCareNetExpenseOverride;
    bool includeSpouseExemptionWhenJoint = false;

    bool operator==(const TaxOverrides&) const = default;
};

struct DescribedAmount {
    std::string description;
    std::string amount;

    bool operator==(const DescribedAmount&) const = default;
};

inline constexpr const char* kNoSchoolDistrict = " (none selected) ";

struct AdditionalCredits {
    DescribedAmount additionalFederalCredit;
    DescribedAmount additionalStateCredit;
    std::string dependentsAge17AndOlder = "0";
    std::string schoolDistrict = kNoSchoolDistrict;

    bool operator==(const AdditionalCredits&) const = default;
};

inline constexpr std::array<const char*, 4> kVisitationBands = {
    "0 to 127", "128 to 147", "148 to 166", "167 and more"};
inline constexpr std::array<const char*, 4> kFilingStatuses = {
    "Single", "Head of House", "Separated", "Joint"};

struct CaseRecord {
    // Indexed by Party: noncustodial first.
    std::array<ParentInputs, 2> parents;
    std::string childrenForSupport = "1";
    std::string visitationBand = "0 to 127";
    std::array<TaxOverrides, 2> overrides;
    std::array<AdditionalCredits, 2> credits;
    bool keepSpousalSupportTaxable = false;
    bool freezeChildTaxCredit = false;
    bool showWeeklyAmountOnForm1 = false;
    TaxRuleSet taxRuleSet = TaxRuleSet::Program;
    SplitCustody split;
    FormsInfo forms;
    AffidavitRecord affidavit;

    CaseRecord();

    ParentInputs& parent(Party p) { return parents[Index(p)]; }
    const ParentInputs& parent(Party p) const { return parents[Index(p)]; }
    TaxOverrides& overridesOf(Party p) { return overrides[Index(p)]; }
    const TaxOverrides& overridesOf(Party p) const { return overrides[Index(p)]; }
    AdditionalCredits& creditsOf(Party p) { return credits[Index(p)]; }
    const AdditionalCredits& creditsOf(Party p) const { return credits[Index(p)]; }

    bool operator==(const CaseRecord&) const = default;
};

}  // namespace qm
