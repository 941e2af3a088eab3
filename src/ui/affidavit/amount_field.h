// An amount entry field of the affidavit screen: digits and one decimal
// point, "u" for "Unknown" where allowed, the "###0.00" form once left.
// Pasted or dropped text is held to the same rules.
#pragma once

#include <QLineEdit>

#include "app/affidavit_amount_entry.h"

namespace qm::ui {

class AmountField : public QLineEdit {
    Q_OBJECT
public:
    AmountField(const AmountFieldRules& rules, const QString& accessibleName, QWidget* parent = nullptr);

    const AmountFieldRules& rules() const { return rules_; }

signals:
    // The user changed the text, by typing or by leaving the field.
    void amountEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetByUser(const QString& text);

    AmountFieldRules rules_;
};

}  // namespace qm::ui
