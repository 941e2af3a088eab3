/*
 * Converts between Qt field text and the record's std::string form, and shows record text in line
 * edits and combo boxes only where it differs from what they hold.
 */
#include "ui/affidavit/field_text.h"

#include <QComboBox>
#include <QLineEdit>

#include "text/typed_text.h"

namespace qm::ui {

std::string RecordText(const QString& text) {
    return OneLineText(text.normalized(QString::NormalizationForm_C).toStdString());
}

QString FieldText(const std::string& recordText) { return QString::fromStdString(recordText); }

void ShowText(QLineEdit* field, const std::string& recordText) {
    const QString text = FieldText(recordText);
    if (field->text() != text) field->setText(text);
}

void ShowText(QComboBox* field, const std::string& recordText) {
    const QString text = FieldText(recordText);
    if (field->isEditable()) {
        if (field->currentText() != text) field->setEditText(text);
    } else {
        // A non-editable box selects the item with matching text. Text not in the list gives
        // findText -1, which leaves no item current.
        field->setCurrentIndex(field->findText(text));
    }
}

}  // namespace qm::ui
