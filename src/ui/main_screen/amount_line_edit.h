// An amount field of the main screen: only digits and one decimal point get
// in (typed, pasted or dropped), within its length limits; entering and
// leaving it are reported as the screen's rules see them.
#pragma once

#include <QLineEdit>

#include "app/amount_entry.h"
#include "app/main_screen_fields.h"

namespace qm::ui {

class AmountLineEdit : public QLineEdit {
    Q_OBJECT
public:
    AmountLineEdit(AmountFieldId id, QWidget* parent = nullptr);

    AmountFieldId id() const { return id_; }
    // Inserts text at the cursor through the same filter as typing.
    void InsertFiltered(const QString& text);

signals:
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PasteFiltered();

    AmountFieldId id_;
    AmountFieldRules rules_;
};

// Focus changes that are not the user moving between fields: another window
// or a pop-up took the focus for a while.
bool IsPassingFocusChange(const QFocusEvent* event);

}  // namespace qm::ui
