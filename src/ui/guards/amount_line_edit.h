// The amount field of every window: it takes what its rules allow, typed
// or pasted (Ctrl+V, the context menu, a middle click, a drop, an input
// method) one character at a time, the refused characters dropped. A field
// of the main screen also knows the case value it edits, and reports being
// entered and left as that screen's rules see it.
#pragma once

#include <QLineEdit>

#include <optional>

#include "app/guards/amount_entry.h"
#include "app/main_screen/main_screen_fields.h"

namespace qm::ui {

class AmountLineEdit : public QLineEdit {
    Q_OBJECT
public:
    AmountLineEdit(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent = nullptr);
    // A main-screen amount: the rules of its case value.
    explicit AmountLineEdit(AmountFieldId id, QWidget* parent = nullptr);

    const AmountEntryRules& rules() const { return rules_; }
    // The case value of a main-screen field (only those have one).
    AmountFieldId id() const { return id_.value(); }

    // Types text at the cursor, over any selection, as the keyboard would.
    // Changes reach `textEdited`, as typing does.
    void Type(const QString& text);

signals:
    // Focus moved into or out of the field by the user, not by another
    // window or a pop-up passing through. A main-screen field typed into is
    // also left when another window takes the focus, and entered again when
    // it comes back.
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PasteFromClipboard();
    void Replace(const QString& text, int cursor);

    AmountEntryRules rules_;
    std::optional<AmountFieldId> id_;
    bool leftWhileAway_ = false;
};

}  // namespace qm::ui
