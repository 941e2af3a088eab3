// Screen readers name a choice list by its label, not by the entry it shows.
// The toolkit's own combo box interface on Linux gives the shown entry as the
// name (a reader says "2, combo box" for a count) and nothing else; this one
// gives the list's accessible name as its name, and the shown entry as its
// text, its value and the entry selected in its list.
#pragma once

namespace qm::ui {

// Makes every combo box of the program use it; safe to call more than once.
void InstallNamedComboBoxAccessibility();

}  // namespace qm::ui
