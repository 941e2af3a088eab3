// Puts the date entry rules on a line edit: typed keys are judged one by
// one; pasted text and editing keys pass unexamined.
#pragma once

class QLineEdit;

namespace qm::ui {

void InstallDateEntryRules(QLineEdit* field);

}  // namespace qm::ui
