// What the forms information screen's controls do to the case: the roles
// drop-downs, the parents' names, and adding, clearing and removing the
// qualified additional dependent children with their messages.
#pragma once

#include <string>

#include "case/case_record.h"
#include "dialogs/dialogs.h"
#include "case/forms_info_ops.h"

namespace qm {

// The three roles drop-downs: whom the user represents, the noncustodial
// and the custodial parent's role.
struct RolesShown {
    std::string represented;
    std::string noncustodial;
    std::string custodial;
};

// What the drop-downs show when the section is built.
RolesShown RolesToShow(const FormsInfo& forms);

// A roles drop-down (1 to 3) lost the focus showing `shown`: the represented
// role is written, and a parent's choice sets the other parent's opposite
// role and the petitioner party. Returns what the drop-downs show then.
RolesShown ApplyRolesDropDown(FormsInfo& forms, const RolesShown& shown, int dropDown);

// Before the parent information is shown: an empty forms-information name
// takes the parent's name from the main screen.
void FillPartyNamesFromParents(CaseRecord& caseRecord);

// The qualified child entry controls after "Clear" (and after a child was added).
QualifiedDependentChild ClearedChildEntry();
// The entry controls when the section is built.
QualifiedDependentChild InitialChildEntry();

enum class AddChildResult {
    Incomplete,  // a message asked for the name or the date; nothing added
    Duplicate,   // the same line is listed already; the entry stays
    Added,       // the list has the new line; the entry is to be cleared
};

// "Add Child": checks the name and the birth date, warns about a very old
// child, composes the line and adds it to the case's list.
AddChildResult AddChildFromEntry(FormsInfo& forms, const QualifiedDependentChild& entry, Dialogs& dialogs);

// "Remove" with the list's selected line (-1 for none): asks, then removes.
// True when a line was removed.
bool RemoveChildAsked(FormsInfo& forms, int selectedLine, Dialogs& dialogs);

}  // namespace qm
