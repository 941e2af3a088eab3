/*
 * Keeps the forms information's party roles and its list of qualified children consistent.
 * PetitionerOf reads the petitionerParty code, and RoleOf and RepresentedParty build on it, so
 * flipping that code in ExchangeParties moves both roles along with the person.
 * ComposeQualifiedChildLine builds the fixed-layout text that AddQualifiedChild stores and
 * RemoveQualifiedChild deletes by position.
 */
#include "case/forms_info_ops.h"

#include <algorithm>
#include <utility>

#include "text/fixed_columns.h"

namespace qm {
namespace {

// Width the child's name is padded to before the space and the birth date.
constexpr std::size_t kChildNameWidth = 23;

// Only the exact text "Yes" gives "Y"; "yes", an empty answer or any other text gives "N".
const char* AnswerCode(const std::string& answer) { return answer == "Yes" ? "Y" : "N"; }

}  // namespace

void ResetForNewCase(FormsInfo& forms) {
    // Replacing the whole struct clears the children, the parties and every text; the two roles
    // are set after it because the struct's own defaults make NC the petitioner.
    forms = FormsInfo{};
    forms.representedRole = "Petitioner";
    forms.petitionerParty = "C";
}

Party PetitionerOf(const FormsInfo& forms) {
    // Any code other than "NC", including an empty one, yields the custodial parent.
    return forms.petitionerParty == PartyCode(Party::NC) ? Party::NC : Party::C;
}

std::string RoleOf(const FormsInfo& forms, Party party) {
    return PetitionerOf(forms) == party ? "Petitioner" : "Respondent";
}

Party RepresentedParty(const FormsInfo& forms) {
    const Party petitioner = PetitionerOf(forms);
    // Example: petitionerParty "NC" with representedRole "Respondent" gives C; with "Petitioner"
    // or any other text it gives NC.
    return forms.representedRole == "Respondent" ? Other(petitioner) : petitioner;
}

std::string ComposeQualifiedChildLine(const QualifiedDependentChild& child) {
    std::string line = PadRight(child.name, kChildNameWidth);
    line += ' ';
    line += child.birthDate;
    for (const std::string* answer :
         {&child.courtOrAdministrativeOrder, &child.inCourtStatementAndConsent,
          &child.paternityAffidavit, &child.bornDuringMarriage}) {
        line += ' ';
        line += AnswerCode(*answer);
    }
    return line;
}

bool AddQualifiedChild(FormsInfo& forms, const std::string& line) {
    // Only surrounding spaces are ignored, so a line padded differently still counts as a
    // duplicate; the stored line keeps its own padding.
    const std::string wanted = TrimSpaces(line);
    auto& children = forms.qualifiedDependentChildren;
    const bool listed = std::any_of(children.begin(), children.end(), [&](const std::string& c) {
        return TrimSpaces(c) == wanted;
    });
    if (listed) return false;
    children.push_back(line);
    return true;
}

void RemoveQualifiedChild(FormsInfo& forms, std::size_t position) {
    auto& children = forms.qualifiedDependentChildren;
    // A position at or past the end leaves the list unchanged.
    if (position < children.size()) children.erase(children.begin() + static_cast<long>(position));
}

void ExchangeParties(FormsInfo& forms) {
    PartyDetails& nc = forms.party(Party::NC);
    PartyDetails& c = forms.party(Party::C);
    // The forms-information name belongs to the column, not to the person.
    std::swap(nc, c);
    // Swapping the names back after the whole-struct swap leaves each name in its column while
    // every other detail moves to the other party.
    std::swap(nc.name, c.name);

    // Only the two known codes are flipped; an empty or other code stays as it is.
    if (forms.petitionerParty == "NC") {
        forms.petitionerParty = "C";
    } else if (forms.petitionerParty == "C") {
        forms.petitionerParty = "NC";
    }
}

}  // namespace qm
