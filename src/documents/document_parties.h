// Which parent a document names as petitioner, respondent and affiant.
#pragma once

#include <optional>
#include <string>

#include "case/case_record.h"

namespace qm {

// The petitioner: "NC" the noncustodial parent, "C" or an empty value the
// custodial parent; any other value names nobody.
std::optional<Party> PetitionerParty(const FormsInfo& forms);

// The party the user represents: the one whose role is `representedRole`;
// nobody when that is neither "Petitioner" nor "Respondent".
std::optional<Party> AffiantParty(const FormsInfo& forms);

// The affiant's name as typed on the main screen; empty without an affiant.
std::string AffiantName(const CaseRecord& caseRecord);

}  // namespace qm
