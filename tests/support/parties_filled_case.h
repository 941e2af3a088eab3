// A case in which every per-parent value differs between the two parents, so
// that a value exchanged or kept by mistake shows.
#pragma once

#include <string>

#include "case/case_record.h"

namespace qm::testing {

inline CaseRecord FilledCase() {
    CaseRecord c;
    for (Party p : kParties) {
        const std::string t = p == Party::NC ? "1" : "2";
        const bool nc = p == Party::NC;
        ParentInputs& in = c.parent(p);
        in.name = "Parent " + t;
        in.wageIncome = t + "0000.00";
        in.selfEmploymentIncome = t + "100.00";
        in.alimonyIncome = t + "200.00";
        in.interestIncome = t + "300.00";
        for (int i = 0; i < 2; ++i) {
            OtherIncome& o = in.otherIncome[static_cast<std::size_t>(i)];
            o.description = "other " + t + std::to_string(i);
            o.amount = t + std::to_string(i) + ".00";
            o.subjectToFederalTax = nc;
            o.subjectToStateTax = !nc;
            o.subjectToFica = nc;
            o.countsForEic = !nc;
        }
        in.qualifiedAdditionalDependents = nc ? "1" : "2";
        in.taxDependentChildren = nc ? "0" : "3";
        in.eicChildren = nc ? "0" : "2";
        in.over65 = nc ? "Yes" : "No";
        in.blind = nc ? "No" : "Yes";
        in.filingStatus = nc ? "Single" : "Head of House";
        in.unionDues = t + "10.00";
        in.mandatoryPension = t + "20.00";
        in.medicalInsurance = t + "30.00";
        in.unreimbursedMedical = t + "40.00";
        in.priorChildSupport = t + "50.00";
        in.priorSpousalSupport = t + "60.00";
        in.priorMedicalSupport = t + "70.00";
        in.childCareExpense = nc ? "" : "900.00";
        in.childrenInChildCare = nc ? "0" : "1";

        TaxOverrides& ov = c.overridesOf(p);
        ov.federalTaxOverride = nc ? "" : "1.00";
        ov.stateTaxOverride = nc ? "2.00" : "";
        ov.ficaOverride = t + "3.00";
        ov.federalStandardDeductionOverride = t + "4.00";
        ov.stateStandardDeductionOverride = t + "5.00";
        ov.eicOverride = t + "6.00";
        ov.childCareFederalCreditOverride = t + "7.00";
        ov.childCareStateCreditOverride = t + "8.00";
        ov.childCareStateRefundOverride = t + "9.00";
        ov.childCareNetExpenseOverride = t + "10.00";
        ov.includeSpouseExemptionWhenJoint = nc;

        AdditionalCredits& cr = c.creditsOf(p);
        cr.additionalFederalCredit = {"federal " + t, t + "11.00"};
        cr.additionalStateCredit = {"state " + t, t + "12.00"};
        cr.dependentsAge17AndOlder = t;
        cr.schoolDistrict = "District " + t;

        const std::size_t i = Index(p);
        c.affidavit.attorneyRetainerFee[i] = t + "500.00";
        c.affidavit.disabilityUnemploymentInsurance[i] = t + "13.00";
        c.affidavit.otherDeductions[i][0] = {"deduction a" + t, t + "14.00"};
        c.affidavit.otherDeductions[i][1] = {"deduction b" + t, t + "15.00"};

        PartyDetails& d = c.forms.party(p);
        d.name = "Forms name " + t;
        d.street = "street " + t;
        d.city = "city " + t;
        d.state = "S" + t;
        d.zipCode = "5000" + t;
        d.mailingStreet = "mail street " + t;
        d.homePhone = "home " + t;
        d.socialSecurityNumber = "ssn " + t;
        d.countyOfResidence = "county " + t;
        d.birthDate = "01/0" + t + "/70";
        d.marriageDate = "02/0" + t + "/90";
        d.driversLicenseNumber = "dl " + t;
        d.employers[0] = {"employer " + t, "e street " + t, "e city " + t, "E" + t, "6000" + t,
                          "e phone " + t, t + "9000"};
        d.employers[1].name = "second employer " + t;
        d.imputedIncome = "imputed " + t;
        d.estimatedIncome = "estimated " + t;
        d.incomeFromFinancialStatement = nc ? 1 : 0;
        d.incomeFromOtherSources = nc ? 0 : 1;
    }
    c.childrenForSupport = "2";
    c.keepSpousalSupportTaxable = true;
    c.showWeeklyAmountOnForm1 = true;
    c.forms.petitionerParty = "C";
    c.forms.representedRole = "Respondent";
    c.forms.lawyerName = "Lawyer";
    c.forms.qualifiedDependentChildren = {"child line"};
    c.affidavit.childrenPhysicalCare = "Mother";
    c.affidavit.InstallmentLines = {{"installment"}, true};
    return c;
}

}  // namespace qm::testing
