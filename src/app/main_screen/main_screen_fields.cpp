/*
 * Connects each main-screen input to the string it edits in the case record, and supplies the
 * labels, entry rules and list choices for those inputs. The amount and choice accessors switch on
 * the field and return a reference into the chosen parent's inputs, so callers read and write the
 * case directly through them. The const overloads reuse those same switches. The remaining
 * functions build list entries from number ranges or from shared constant tables.
 */
#include "app/main_screen/main_screen_fields.h"

#include "app/guards/amount_field_rules.h"

namespace qm {
namespace {

// Returns decimal strings from `from` to `to` inclusive; Counts(1, 3) gives "1", "2", "3", and a
// `from` above `to` gives an empty list.
std::vector<std::string> Counts(int from, int to) {
    std::vector<std::string> counts;
    for (int n = from; n <= to; ++n) counts.push_back(std::to_string(n));
    return counts;
}

// Lists the fourteen amount rows in screen order; AllAmountFields walks only this list, so a field
// left out here is never enumerated.
constexpr AmountField kAmountFields[] = {
    AmountField::wageIncome,        AmountField::selfEmploymentIncome,
    AmountField::alimonyIncome,     AmountField::interestIncome,
    AmountField::otherIncomeLine1,  AmountField::otherIncomeLine2,
    AmountField::unionDues,         AmountField::mandatoryPension,
    AmountField::medicalInsurance,  AmountField::unreimbursedMedical,
    AmountField::priorChildSupport, AmountField::priorSpousalSupport,
    AmountField::priorMedicalSupport, AmountField::childCareExpense,
};

}  // namespace

std::vector<AmountFieldId> AllAmountFields() {
    std::vector<AmountFieldId> ids;
    for (const AmountField field : kAmountFields) {
        // The order is field-major: every party of one field is added before the next field
        // begins, in kParties order.
        for (const Party party : kParties) ids.push_back({field, party});
    }
    return ids;
}

std::string& AmountTextOf(CaseRecord& caseRecord, AmountFieldId id) {
    ParentInputs& p = caseRecord.parent(id.party);
    switch (id.field) {
        case AmountField::wageIncome: return p.wageIncome;
        case AmountField::selfEmploymentIncome: return p.selfEmploymentIncome;
        case AmountField::alimonyIncome: return p.alimonyIncome;
        case AmountField::interestIncome: return p.interestIncome;
        // The two other-income amounts live in the first two entries of the parent's otherIncome
        // array.
        case AmountField::otherIncomeLine1: return p.otherIncome[0].amount;
        case AmountField::otherIncomeLine2: return p.otherIncome[1].amount;
        case AmountField::unionDues: return p.unionDues;
        case AmountField::mandatoryPension: return p.mandatoryPension;
        case AmountField::medicalInsurance: return p.medicalInsurance;
        case AmountField::unreimbursedMedical: return p.unreimbursedMedical;
        case AmountField::priorChildSupport: return p.priorChildSupport;
        case AmountField::priorSpousalSupport: return p.priorSpousalSupport;
        case AmountField::priorMedicalSupport: return p.priorMedicalSupport;
        case AmountField::childCareExpense: return p.childCareExpense;
    }
    // Reached only for a value outside the enumerators; it falls back to the wage text so that a
    // reference is always returned.
    return p.wageIncome;
}

const std::string& AmountTextOf(const CaseRecord& caseRecord, AmountFieldId id) {
    // The cast only reuses the switch, and the result goes back out as a const reference.
    return AmountTextOf(const_cast<CaseRecord&>(caseRecord), id);
}

std::string AmountLabel(AmountField field) {
    switch (field) {
        case AmountField::wageIncome: return "Wage Income";
        case AmountField::selfEmploymentIncome: return "Self Employment";
        case AmountField::alimonyIncome: return "Alimony";
        case AmountField::interestIncome: return "Interest";
        case AmountField::otherIncomeLine1:
        case AmountField::otherIncomeLine2: return "Amount";
        case AmountField::unionDues: return "Union Dues";
        case AmountField::mandatoryPension: return "Mandatory Pension";
        case AmountField::medicalInsurance: return "Medical Insurance";
        case AmountField::unreimbursedMedical:
            return "Unreimbursed Medical Paid ($300 maximum per year)";
        case AmountField::priorChildSupport: return "Child Support, Prior Order";
        case AmountField::priorSpousalSupport: return "Spousal Support, Prior Order";
        case AmountField::priorMedicalSupport: return "Medical Support, Prior Order";
        case AmountField::childCareExpense: return "Child Care Expenses";
    }
    return {};
}

AmountEntryRules RulesOf(AmountFieldId id) {
    // Only the noncustodial parent's wage income gets its own rules; every other amount uses the
    // shared main-screen rules.
    if (id.field == AmountField::wageIncome && id.party == Party::NC) return kNoncustodialWageRules;
    return kMainScreenAmountRules;
}

std::string& ChoiceTextOf(CaseRecord& caseRecord, ChoiceField field, Party party) {
    ParentInputs& p = caseRecord.parent(party);
    switch (field) {
        case ChoiceField::qualifiedAdditionalDependents: return p.qualifiedAdditionalDependents;
        case ChoiceField::taxDependentChildren: return p.taxDependentChildren;
        case ChoiceField::eicChildren: return p.eicChildren;
        case ChoiceField::over65: return p.over65;
        case ChoiceField::blind: return p.blind;
        case ChoiceField::filingStatus: return p.filingStatus;
        case ChoiceField::childrenInChildCare: return p.childrenInChildCare;
    }
    // Reached only for a value outside the enumerators, and mirrors the fallback in AmountTextOf.
    return p.qualifiedAdditionalDependents;
}

const std::string& ChoiceTextOf(const CaseRecord& caseRecord, ChoiceField field, Party party) {
    return ChoiceTextOf(const_cast<CaseRecord&>(caseRecord), field, party);
}

std::string ChoiceLabel(ChoiceField field) {
    switch (field) {
        case ChoiceField::qualifiedAdditionalDependents: return "Qualified Additional Dependents";
        case ChoiceField::taxDependentChildren: return "Number of Dependent Children";
        case ChoiceField::eicChildren: return "Number of Children for EIC";
        case ChoiceField::over65: return "Over age 65?";
        case ChoiceField::blind: return "Blind?";
        case ChoiceField::filingStatus: return "Tax Filing Status";
        case ChoiceField::childrenInChildCare: return "Number of Children in Childcare";
    }
    return {};
}

std::vector<std::string> ChoicesOf(ChoiceField field) {
    switch (field) {
        case ChoiceField::over65:
        case ChoiceField::blind: return {"No", "Yes"};
        case ChoiceField::filingStatus:
            return {kFilingStatuses.begin(), kFilingStatuses.end()};
        // Every count list offers "0" to "15", which is sixteen entries.
        default: return Counts(0, 15);
    }
}

std::vector<std::string> SupportChildrenChoices() { return Counts(1, 15); }

std::vector<std::string> VisitationBandChoices() {
    return {kVisitationBands.begin(), kVisitationBands.end()};
}

std::string PairedName(const std::string& label, Party party) {
    return label + std::string(PartySuffix(party));
}

bool SplitAndReverseAllowed(const CaseRecord& caseRecord) {
    return caseRecord.visitationBand == kVisitationBands[0];
}

}  // namespace qm
