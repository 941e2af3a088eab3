// The inputs of the main screen: which case value each one edits, its label
// and the choices its list offers. The windows build their fields from
// these, so every label and list lives in one place.
#pragma once

#include <string>
#include <vector>

#include "app/guards/amount_entry.h"
#include "case/case_record.h"
#include "case/party.h"

namespace qm {

enum class AmountField {
    wageIncome,
    selfEmploymentIncome,
    alimonyIncome,
    interestIncome,
    otherIncomeLine1,
    otherIncomeLine2,
    unionDues,
    mandatoryPension,
    medicalInsurance,
    unreimbursedMedical,
    priorChildSupport,
    priorSpousalSupport,
    priorMedicalSupport,
    childCareExpense,
};

struct AmountFieldId {
    AmountField field;
    Party party;

    bool operator==(const AmountFieldId&) const = default;
};

// Every amount of the main screen, noncustodial before custodial per field.
std::vector<AmountFieldId> AllAmountFields();

std::string& AmountTextOf(CaseRecord& caseRecord, AmountFieldId id);
const std::string& AmountTextOf(const CaseRecord& caseRecord, AmountFieldId id);

// The row's label ("Wage Income"); the other-income lines are "Amount".
std::string AmountLabel(AmountField field);
AmountEntryRules RulesOf(AmountFieldId id);

// Lists of the main screen that hold one value per parent.
enum class ChoiceField {
    qualifiedAdditionalDependents,
    taxDependentChildren,
    eicChildren,
    over65,
    blind,
    filingStatus,
    childrenInChildCare,
};

std::string& ChoiceTextOf(CaseRecord& caseRecord, ChoiceField field, Party party);
const std::string& ChoiceTextOf(const CaseRecord& caseRecord, ChoiceField field, Party party);
std::string ChoiceLabel(ChoiceField field);
std::vector<std::string> ChoicesOf(ChoiceField field);

// The case-wide lists.
std::vector<std::string> SupportChildrenChoices();  // "1" to "15"
std::vector<std::string> VisitationBandChoices();

// A per-parent input's accessible name: its label, then " noncustodial" or
// " custodial".
std::string PairedName(const std::string& label, Party party);

// Split custody and Reverse are offered only without extraordinary visitation.
bool SplitAndReverseAllowed(const CaseRecord& caseRecord);

}  // namespace qm
