// Screen readers name a choice list by its label, not by the entry it shows.
// The toolkit's own combo box interface on Linux gives the shown entry as the
// name (a reader says "2, combo box" for a count); this one gives the list's
// accessible name and keeps the shown entry as its value.
#pragma once

namespace qm::ui {

// Makes every combo box of the program use it; safe to call more than once.
void InstallNamedComboBoxAccessibility();

}  // namespace qm::ui
