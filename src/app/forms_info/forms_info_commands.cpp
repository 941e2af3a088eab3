/*
 * Commands of the forms information screen, acting on FormsInfo and CaseRecord. They keep the
 * shown represented, custodial and noncustodial roles in step with the stored petitioning party.
 * They also fill empty party names from the parents, give the child form's starting entries, and
 * add or remove a qualified dependent child after the checks and messages the user sees.
 */
#include "app/forms_info/forms_info_commands.h"

#include "text/fixed_columns.h"

namespace qm {
namespace {

constexpr const char* kPetitioner = "Petitioner";
constexpr const char* kRespondent = "Respondent";

// Any role other than "Petitioner" yields Petitioner.
std::string Opposite(const std::string& role) { return role == kPetitioner ? kRespondent : kPetitioner; }

// The number a text starts with, as the old date checks read the year; 0 when none.
int LeadingNumber(std::string_view text) {
    // Reading stops at the first non-digit: "7a" gives 7, "a7" gives 0.
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

RolesShown RolesToShow(const FormsInfo& forms) {
    // Only "NC" counts; any other value, empty included, shows the noncustodial parent as
    // respondent.
    const bool noncustodialPetitions = forms.petitionerParty == "NC";
    return {forms.representedRole.empty() ? kPetitioner : forms.representedRole,
            noncustodialPetitions ? kPetitioner : kRespondent, noncustodialPetitions ? kRespondent : kPetitioner};
}

RolesShown ApplyRolesDropDown(FormsInfo& forms, const RolesShown& shown, int dropDown) {
    RolesShown result = shown;
    // The represented role is stored whichever drop-down changed.
    forms.representedRole = shown.represented;
    // With the noncustodial role as "Petitioner", the custodial becomes Respondent and "NC" is
    // stored; other drop-down values store only the represented role.
    if (dropDown == 2) {
        result.custodial = Opposite(shown.noncustodial);
        forms.petitionerParty = shown.noncustodial == kPetitioner ? "NC" : "C";
    } else if (dropDown == 3) {
        result.noncustodial = Opposite(shown.custodial);
        forms.petitionerParty = shown.custodial == kPetitioner ? "C" : "NC";
    }
    return result;
}

void FillPartyNamesFromParents(CaseRecord& caseRecord) {
    for (const Party party : kParties) {
        std::string& name = caseRecord.forms.party(party).name;
        // Only empty names are filled, so typed names are kept.
        if (name.empty()) name = caseRecord.parent(party).name;
    }
}

QualifiedDependentChild ClearedChildEntry() { return {"", "", "No", "No", "No", "No"}; }

QualifiedDependentChild InitialChildEntry() { return {"", "", "No", "No", "No", "Yes"}; }

AddChildResult AddChildFromEntry(FormsInfo& forms, const QualifiedDependentChild& entry, Dialogs& dialogs) {
    if (entry.name.empty()) {
        dialogs.ShowMessage("Please enter a name");
        return AddChildResult::Incomplete;
    }
    const std::size_t dateLength = CharacterCount(entry.birthDate);
    if (dateLength < 7) {
        dialogs.ShowMessage("Please enter a birth date in the format mm/dd/yy");
        return AddChildResult::Incomplete;
    }
    // For "05/12/9" the hint reads "05/12/99 or 05/12/09".
    if (dateLength == 7) {
        const std::string start = FirstCharacters(entry.birthDate, 6);
        const std::string last = LastCharacters(entry.birthDate, 1);
        dialogs.ShowMessage("Please finish the year of birth\n\n(example: " + start + "9" + last + " or " + start +
                            "0" + last + ")");
        return AddChildResult::Incomplete;
    }
    // "05/12/65" gives 65 and the warning; a year that is not digits gives 0 and no warning.
    const int year = LeadingNumber(LastCharacters(entry.birthDate, 2));
    // Only a warning: the child is still added.
    if (year > 3 && year < 70) dialogs.ShowMessage("That is a very old child!");

    // A refused add is reported as a duplicate and nothing is stored.
    if (!AddQualifiedChild(forms, ComposeQualifiedChildLine(entry))) {
        dialogs.ShowMessage("This information already exists");
        return AddChildResult::Duplicate;
    }
    return AddChildResult::Added;
}

bool RemoveChildAsked(FormsInfo& forms, int selectedLine, Dialogs& dialogs) {
    const auto& children = forms.qualifiedDependentChildren;
    if (children.empty()) {
        dialogs.ShowMessage("There is nothing to delete");
        return false;
    }
    // A negative line, as with nothing highlighted, or one past the end is refused before any
    // question.
    if (selectedLine < 0 || selectedLine >= static_cast<int>(children.size())) {
        dialogs.ShowMessage("Highlight a line to delete");
        return false;
    }
    if (!dialogs.AskYesNo("Remove " + children[selectedLine] + "?", "Remove", false)) return false;
    RemoveQualifiedChild(forms, static_cast<std::size_t>(selectedLine));
    return true;
}

}  // namespace qm
