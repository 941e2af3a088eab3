// The parties as the court documents name them: petitioner, represented
// role and affiant.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "case/case_record.h"

namespace qm {

// The petitioner as the affidavit's caption reads it: "NC" the noncustodial
// parent, "C" or an empty value the custodial parent; any other value names
// nobody.
std::optional<Party> PetitionerParty(const FormsInfo& forms);

// The role the user represents; an empty role is the petitioner's.
inline std::string DocumentRepresentedRole(const FormsInfo& forms) {
    return forms.representedRole.empty() ? std::string("Petitioner") : forms.representedRole;
}

// The party that holds `role`: nobody when it is neither "Petitioner" nor
// "Respondent", since a document then names no one.
std::optional<Party> PartyInRole(const FormsInfo& forms, std::string_view role);

// The party the user represents, the one in `representedRole` (an empty role
// is the petitioner's, as everywhere in the documents).
inline std::optional<Party> AffiantParty(const FormsInfo& forms) {
    return PartyInRole(forms, DocumentRepresentedRole(forms));
}

// The affiant's name as typed on the main screen; empty without an affiant.
std::string AffiantName(const CaseRecord& caseRecord);

}  // namespace qm
