// A text field whose text ends in the case (and so in a client file, which
// is Windows-1252) refuses the characters that code page lacks as they are
// typed or pasted: "Łukasz" would otherwise show on screen and be saved as
// "?ukasz" without a word. What is left out is named in one message after
// the keystroke or paste that brought it.
#pragma once

#include "dialogs/dialogs.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace qm::ui {

void KeepOnlyFileCharacters(QLineEdit* field, Dialogs& dialogs);
// An editable choice list: what is typed into it.
void KeepOnlyFileCharacters(QComboBox* editableList, Dialogs& dialogs);
// A multi-line field (the case notes).
void KeepOnlyFileCharacters(QPlainTextEdit* field, Dialogs& dialogs);

}  // namespace qm::ui
