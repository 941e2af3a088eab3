/*
 * Supplies the line edits for amounts: a validator that checks each proposed text against a key
 * rule, and a formatter that rewrites a text's leading number in the plain mask.
 */
#include "ui/amount_field.h"

#include "case/amount_text.h"
#include "case/number_masks.h"

namespace qm::ui {

AmountValidator::AmountValidator(const AmountKeyRule& rule, QLineEdit* field)
    : QValidator(field), rule_(rule) {
    // textChanged follows validation, so accepted_ still holds the previous text while the next
    // edit is checked.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

QValidator::State AmountValidator::validate(QString& input, int&) const {
    const std::string text = input.toStdString();
    if (IsAcceptableAmountText(text, rule_)) return Acceptable;
    // Backspace is always accepted: a shorter text of digits and one point
    // may exceed a limit that only refuses typing more.
    const bool shorter = input.size() < accepted_.size();
    // The fallback rule is a default-built AmountKeyRule; a text of equal or greater length that
    // fails the field's rule is Invalid, so Qt keeps the old text.
    return shorter && IsAcceptableAmountText(text, AmountKeyRule{}) ? Acceptable : Invalid;
}

QLineEdit* MakeAmountField(const AmountKeyRule& rule, const QString& accessibleName,
                           QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setValidator(new AmountValidator(rule, field));
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QString ReformatAmount(const QString& text) {
    if (text.isEmpty()) return text;
    return QString::fromStdString(FormatNumber(LeadingNumber(text.toStdString()), Mask::Plain));
}

}  // namespace qm::ui
