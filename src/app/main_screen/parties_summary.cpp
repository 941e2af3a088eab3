/*
 * Builds the parties summary text from the case record. It first fills in a default represented
 * role and petitioner party, so calling it can change the record's forms data. Each parent's line
 * shows the name and the role from RoleOf. The represented party is derived from the petitioner
 * and the represented role. With split custody on, the children counts are added as seen from the
 * petitioner's side.
 */
#include "app/main_screen/parties_summary.h"

#include "text/amount_text.h"
#include "case/forms_info_ops.h"

namespace qm {
namespace {

std::string ChildrenText(const std::string& count) {
    // The plural is used only above one: "1" gives "1 child" and "3" gives "3 children".
    return count + (LeadingNumber(count) > 1 ? " children" : " child");
}

}  // namespace

std::string ComposePartiesSummary(CaseRecord& caseRecord) {
    FormsInfo& forms = caseRecord.forms;
    if (forms.representedRole.empty()) forms.representedRole = "Petitioner";
    if (forms.petitionerParty.empty()) forms.petitionerParty = "C";

    const std::string& noncustodial = caseRecord.parent(Party::NC).name;
    const std::string& custodial = caseRecord.parent(Party::C).name;
    std::string text = "Noncustodial Parent: " + std::string(2, ' ') + noncustodial + "  (" +
                       RoleOf(forms, Party::NC) + ")\n\n";
    text += "Custodial Parent:          " + custodial + "  (" + RoleOf(forms, Party::C) + ")\n\n";

    const Party petitioner = PetitionerOf(forms);
    // For example, with petitioner C and a represented role of "Respondent", the represented party
    // is the other parent, NC.
    const Party represented = forms.representedRole == "Petitioner" ? petitioner : Other(petitioner);
    std::string representedName = caseRecord.parent(represented).name;
    if (representedName.empty()) {
        representedName =
            represented == Party::NC ? "(Noncustodial Parent)" : "(Custodial Parent)";
    }
    text += "You represent:" + std::string(14, ' ') + representedName + "  (" + forms.representedRole + ")";

    const SplitCustody& split = caseRecord.split;
    if (split.isOn()) {
        // The counts are picked so that the petitioner's figure always comes first: with
        // petitioner NC, the noncustodial count leads.
        const std::string& withPetitioner = petitioner == Party::NC
                                                ? split.childrenWithNoncustodialParent
                                                : split.childrenWithCustodialParent;
        const std::string& withRespondent = petitioner == Party::NC
                                                ? split.childrenWithCustodialParent
                                                : split.childrenWithNoncustodialParent;
        text += "\n\nSplit Custody\nPetitioner has " + ChildrenText(withPetitioner) +
                ", Respondent has " + ChildrenText(withRespondent);
    }
    return text;
}

void ShowPartiesSummary(CaseRecord& caseRecord, Dialogs& dialogs) {
    dialogs.ShowMessage(ComposePartiesSummary(caseRecord));
}

}  // namespace qm
