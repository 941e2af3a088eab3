// The commands of the "List of Lawyers" window: adding a lawyer with the
// name and PIN questions, deleting one, picking one into the case, and the
// window's help text. The list is kept in the data folder's lawyer list file.
#pragma once

#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "case/forms_info.h"

namespace qm {

// "Add": asks the name and the PIN, confirms, then adds the line to `lines`
// in alphabetical order and rewrites the file. Returns the position of the
// new line, or -1 when nothing was added.
int AddLawyer(std::vector<std::string>& lines, const std::string& dataPath, Dialogs& dialogs);

// "Delete" with the selected line (-1 for none): asks, removes on OK, and
// rewrites the file either way. Returns the line to select afterwards (the
// first, or -1 for an empty list); `selectedLine` when nothing was selected.
int DeleteLawyer(std::vector<std::string>& lines, int selectedLine, const std::string& dataPath,
                 Dialogs& dialogs);

// A double-click on a line: the lawyer's name and PIN go into the case.
void PickLawyer(FormsInfo& forms, const std::string& line);

// "Help!" and the window's labels.
void ShowLawyerListHelp(Dialogs& dialogs);

}  // namespace qm
