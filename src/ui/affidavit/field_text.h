// Moving text between the affidavit's fields and the record: what a field
// holds in UTF-8, composed (an accent typed as two characters becomes the
// one character the files can hold) and kept on one line.
#pragma once

#include <QString>

#include <string>

class QLineEdit;
class QComboBox;

namespace qm::ui {

std::string RecordText(const QString& text);
QString FieldText(const std::string& recordText);

// Shows a record value unless the field already holds it, so the cursor
// stays where the user is typing.
void ShowText(QLineEdit* field, const std::string& recordText);
void ShowText(QComboBox* field, const std::string& recordText);

}  // namespace qm::ui
