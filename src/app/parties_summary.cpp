/*
 * Builds the text of the parties summary from the case record, filling default forms values first.
 * Each parent's line uses the raw name and role. The represented line falls back to a placeholder
 * name when the name is empty. With split custody on, each household's child count is assigned to
 * petitioner or respondent depending on which party petitions.
 */
#include "app/parties_summary.h"

#include <string>

#include "case/forms_info_ops.h"

namespace qm {
namespace {

// "1 child", "2 children": the count as typed, its number deciding the plural.
std::string Children(const std::string& count) {
    double number = 0;
    try {
        // An empty or non-numeric count throws and counts as 0, giving "child". "1.5" gives "1.5
        // children", because only a number above 1 is plural.
        number = std::stod(count);
    } catch (...) {
        number = 0;
    }
    return count + " child" + (number > 1 ? "ren" : "");
}

std::string ShownName(const CaseRecord& c, Party party) {
    const std::string& name = c.parent(party).name;
    if (!name.empty()) return name;
    return party == Party::NC ? "(Noncustodial Parent)" : "(Custodial Parent)";
}

}  // namespace

std::string PartiesSummaryText(CaseRecord& c) {
    FormsInfo& f = c.forms;
    // These defaults are written into the case record itself, not only used for the text.
    if (f.representedRole.empty()) f.representedRole = "Petitioner";
    if (f.petitionerParty.empty()) f.petitionerParty = "C";

    const Party petitioner = PetitionerOf(f);
    // When the represented role is anything other than "Petitioner", the represented party is the
    // one returned by Other for the petitioner.
    const Party represented = f.representedRole == "Petitioner" ? petitioner : Other(petitioner);
    std::string text = "Noncustodial Parent:   " + c.parent(Party::NC).name + "  (" + RoleOf(f, Party::NC) + ")\n\n";
    text += "Custodial Parent:          " + c.parent(Party::C).name + "  (" + RoleOf(f, Party::C) + ")\n\n";
    text += "You represent:" + std::string(14, ' ') + ShownName(c, represented) + "  (" + f.representedRole + ")";
    if (c.split.isOn()) {
        // Example: the noncustodial parent petitions with 2 children and the custodial parent has
        // 1, giving "Petitioner has 2 children, Respondent has 1 child".
        const bool noncustodialPetitions = petitioner == Party::NC;
        const std::string& withPetitioner = noncustodialPetitions ? c.split.childrenWithNoncustodialParent
                                                                  : c.split.childrenWithCustodialParent;
        const std::string& withRespondent = noncustodialPetitions ? c.split.childrenWithCustodialParent
                                                                  : c.split.childrenWithNoncustodialParent;
        text += "\n\nSplit Custody\nPetitioner has " + Children(withPetitioner) + ", Respondent has " +
                Children(withRespondent);
    }
    return text;
}

void ShowPartiesSummary(CaseRecord& caseRecord, Dialogs& dialogs) {
    dialogs.ShowMessage(PartiesSummaryText(caseRecord));
}

}  // namespace qm
