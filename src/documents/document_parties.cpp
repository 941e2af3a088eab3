/*
 * Maps the forms' petitioner code and represented role onto parties; an unknown code or a role
 * that is neither petitioner nor respondent yields no party, and then an empty affiant name.
 */
#include "documents/document_parties.h"

#include "case/forms_info_ops.h"

namespace qm {

std::optional<Party> PetitionerParty(const FormsInfo& forms) {
    if (forms.petitionerParty == PartyCode(Party::NC)) return Party::NC;
    if (forms.petitionerParty == PartyCode(Party::C) || forms.petitionerParty.empty()) return Party::C;
    return std::nullopt;
}

// The respondent is always the other parent of whatever PetitionerOf returns, so exactly one of
// the two roles resolves to each parent.
std::optional<Party> PartyInRole(const FormsInfo& forms, std::string_view role) {
    const Party petitioner = PetitionerOf(forms);
    if (role == "Petitioner") return petitioner;
    if (role == "Respondent") return Other(petitioner);
    return std::nullopt;
}

std::string AffiantName(const CaseRecord& caseRecord) {
    const auto affiant = AffiantParty(caseRecord.forms);
    return affiant ? caseRecord.parent(*affiant).name : std::string{};
}

}  // namespace qm
