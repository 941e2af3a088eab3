// An amount entry of the side windows: keys and pasted text filtered by the
// field's rule, Backspace and Delete always allowed, the value reformatted
// "###0.00" when asked.
#pragma once

#include <QLineEdit>
#include <QValidator>

#include "app/amount_keys.h"

namespace qm::ui {

class AmountValidator : public QValidator {
public:
    AmountValidator(const AmountKeyRule& rule, QLineEdit* field);
    State validate(QString& input, int& pos) const override;

private:
    AmountKeyRule rule_;
    QString accepted_;  // the field's text before the edit being validated
};

// A line edit with the rule's validator and an accessible name.
QLineEdit* MakeAmountField(const AmountKeyRule& rule, const QString& accessibleName,
                           QWidget* parent);

// "###0.00" for a non-empty text; an empty text stays empty.
QString ReformatAmount(const QString& text);

}  // namespace qm::ui
