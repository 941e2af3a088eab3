// Operations on the forms information: new-case defaults, the parties'
// roles in the lawsuit, the qualified additional dependent children and the
// exchange of the two parties' details.
#pragma once

#include <cstddef>
#include <string>

#include "case/forms_info.h"
#include "case/party.h"

namespace qm {

// One qualified additional dependent child as entered; the answers hold the
// choice texts ("Yes" or "No").
struct QualifiedDependentChild {
    std::string name;
    std::string birthDate;  // "mm/dd/yy", as typed
    std::string courtOrAdministrativeOrder;
    std::string inCourtStatementAndConsent;
    std::string paternityAffidavit;
    std::string bornDuringMarriage;
};

// Role "Petitioner", petitioner "C", everything else empty or 0, no children.
void ResetForNewCase(FormsInfo& forms);

// The petitioner's party: an empty petitionerParty counts as the custodial parent.
Party PetitionerOf(const FormsInfo& forms);

// "Petitioner" or "Respondent".
std::string RoleOf(const FormsInfo& forms, Party party);

// The party whose role equals representedRole; any other role text is
// taken as "Petitioner", the default role.
Party RepresentedParty(const FormsInfo& forms);

// Name filled to 23 characters, a space, the date, then " Y"/" N" for each
// answer in order.
std::string ComposeQualifiedChildLine(const QualifiedDependentChild& child);

// Appends the line unless a line equal to it after trimming both is already
// listed; false when refused.
bool AddQualifiedChild(FormsInfo& forms, const std::string& line);

// Removes the line at `position` (0-based); a position past the end is ignored.
void RemoveQualifiedChild(FormsInfo& forms, std::size_t position);

// Exchanges every party detail but the name, and flips petitionerParty so
// that the same person stays the petitioner.
void ExchangeParties(FormsInfo& forms);

}  // namespace qm
