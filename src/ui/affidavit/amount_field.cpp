#include "ui/affidavit/amount_field.h"

#include <QKeyEvent>
#include <QValidator>

namespace qm::ui {
namespace {

// Holds every edit to the field's rules. Shortening is always allowed, so a
// value from an older file that breaks the rules can still be corrected.
class AmountValidator : public QValidator {
public:
    AmountValidator(const AmountField* field) : QValidator(const_cast<AmountField*>(field)), field_(field) {}

    State validate(QString& input, int&) const override {
        if (IsAmountFieldText(input.toStdString(), field_->rules())) return Acceptable;
        return input.size() < field_->text().size() ? Intermediate : Invalid;
    }

private:
    const AmountField* field_;
};

}  // namespace

AmountField::AmountField(const AmountFieldRules& rules, const QString& accessibleName, QWidget* parent)
    : QLineEdit(parent), rules_(rules) {
    setAccessibleName(accessibleName);
    setMaxLength(static_cast<int>(rules.maxLength));
    // Wide enough for the longest amount, no wider.
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(static_cast<int>(rules.maxLength) + 3, QLatin1Char('0'))));
    setValidator(new AmountValidator(this));
    connect(this, &QLineEdit::textEdited, this, &AmountField::amountEdited);
}

void AmountField::keyPressEvent(QKeyEvent* event) {
    const bool holdsUnknown = text() == QLatin1String(kUnknownValue);
    if (holdsUnknown && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        SetByUser(QString());  // "Unknown" goes as a whole
        return;
    }
    const QString typed = event->text();
    const bool printable =
        typed.size() == 1 && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (AmountKeyFor(text().toStdString(), typed.at(0).unicode(), rules_)) {
        case AmountKey::setUnknown:
            SetByUser(QString::fromLatin1(kUnknownValue));
            return;
        case AmountKey::refuse:
            event->accept();
            return;
        case AmountKey::accept:
            if (holdsUnknown) {
                SetByUser(typed);  // a number typed over "Unknown" starts afresh
                return;
            }
            QLineEdit::keyPressEvent(event);
            return;
    }
}

void AmountField::focusOutEvent(QFocusEvent* event) {
    const QString left = QString::fromStdString(AmountTextWhenLeft(text().toStdString(), rules_));
    if (left != text()) SetByUser(left);
    QLineEdit::focusOutEvent(event);
}

void AmountField::SetByUser(const QString& text) {
    setText(text);
    emit amountEdited(text);
}

}  // namespace qm::ui
