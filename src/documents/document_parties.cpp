#include "documents/document_parties.h"

namespace qm {

std::optional<Party> PetitionerParty(const FormsInfo& forms) {
    if (forms.petitionerParty == "NC") return Party::NC;
    if (forms.petitionerParty == "C" || forms.petitionerParty.empty()) return Party::C;
    return std::nullopt;
}

std::optional<Party> AffiantParty(const FormsInfo& forms) {
    const Party petitioner = PetitionerParty(forms).value_or(Party::C);
    if (forms.representedRole == "Petitioner") return petitioner;
    if (forms.representedRole == "Respondent") return Other(petitioner);
    return std::nullopt;
}

std::string AffiantName(const CaseRecord& caseRecord) {
    const auto affiant = AffiantParty(caseRecord.forms);
    return affiant ? caseRecord.parent(*affiant).name : std::string{};
}

}  // namespace qm
