// The parties as the court documents name them.
#pragma once

#include <string>

#include "case/forms_info.h"
#include "case/party.h"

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

}  // namespace qm
