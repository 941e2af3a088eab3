// The parties as the court documents name them: petitioner, represented
// role and affiant.
#pragma once

#include <optional>
#include <string>

#include "case/case_record.h"

namespace qm {

// The petitioner: "NC" names the noncustodial parent; "C" and an empty
// value the custodial parent.
inline Party DocumentPetitioner(const FormsInfo& forms) {
    return forms.petitionerParty == PartyCode(Party::NC) ? Party::NC : Party::C;
}

// The role the user represents; an empty role is the petitioner's.
inline std::string DocumentRepresentedRole(const FormsInfo& forms) {
    return forms.representedRole.empty() ? std::string("Petitioner") : forms.representedRole;
}

// The petitioner as the affidavit reads it: "NC" the noncustodial parent,
// "C" or an empty value the custodial parent; any other value names nobody.
std::optional<Party> PetitionerParty(const FormsInfo& forms);

// The party the user represents: the one whose role is `representedRole`;
// nobody when that is neither "Petitioner" nor "Respondent".
std::optional<Party> AffiantParty(const FormsInfo& forms);

// The affiant's name as typed on the main screen; empty without an affiant.
std::string AffiantName(const CaseRecord& caseRecord);

}  // namespace qm
