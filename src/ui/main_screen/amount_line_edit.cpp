/*
 * Filters every way text enters an amount field through the rules chosen for its field id. Typed
 * characters are checked by AcceptsAmountKey against the text left once the selection is removed.
 * Pastes, the context menu's Paste and input-method commits go through InsertFiltered, which asks
 * InsertIntoAmount for the new text and cursor. Focus changes caused by another window or a pop-up
 * are not reported as entering or leaving.
 */
#include "ui/main_screen/amount_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace qm::ui {

bool IsPassingFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

AmountLineEdit::AmountLineEdit(AmountFieldId id, QWidget* parent)
    : QLineEdit(parent), id_(id), rules_(RulesOf(id)) {
    // The rules' length limit also caps what plain typing can add through QLineEdit itself.
    setMaxLength(static_cast<int>(rules_.maxLength));
    // Dropped text would bypass the filter.
    setAcceptDrops(false);
}

void AmountLineEdit::InsertFiltered(const QString& text) {
    QString remaining = this->text();
    int cursor = cursorPosition();
    // The filter sees the text as it would be with the selection already gone, and the cursor at
    // the selection's start: with "12.50" and "2.5" selected (start 1), it gets "10" and cursor 1.
    if (hasSelectedText()) {
        cursor = selectionStart();
        remaining.remove(cursor, selectedText().size());
    }
    const AmountInsertion insertion =
        InsertIntoAmount(remaining.toStdString(), static_cast<std::size_t>(cursor),
                         text.toStdString(), rules_);
    const QString result = QString::fromStdString(insertion.text);
    // When the filter adds nothing the field is left untouched, so no empty undo step or
    // textEdited signal is made.
    if (result == this->text()) return;
    // Through the undo stack and textEdited, as typing would.
    selectAll();
    insert(result);
    setCursorPosition(static_cast<int>(insertion.cursor));
}

void AmountLineEdit::PasteFiltered() {
    InsertFiltered(QApplication::clipboard()->text());
}

void AmountLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return;
    }
    const QString typed = event->text();
    const bool isCharacter = typed.size() == 1 && typed[0].isPrint() &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (isCharacter) {
        QString remaining = text();
        if (hasSelectedText()) remaining.remove(selectionStart(), selectedText().size());
        // Characters outside ASCII reach the rules as '\0'.
        const char key = typed[0].unicode() < 128 ? static_cast<char>(typed[0].unicode()) : '\0';
        // A refused character is consumed here so QLineEdit never inserts it; keys that are not
        // one printable character, or that carry Control or Alt, go on to QLineEdit unfiltered.
        if (!AcceptsAmountKey(remaining.toStdString(), key, rules_)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AmountLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    // Pre-edit text is never shown and only the committed string is inserted; the event is
    // accepted even when nothing is committed, so QLineEdit never inserts it by itself.
    if (!committed.isEmpty()) InsertFiltered(committed);
    event->accept();
}

void AmountLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The standard menu's Paste would insert the clipboard unfiltered, so its connections are cut
    // and it runs PasteFiltered instead.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &AmountLineEdit::PasteFiltered);
    }
    menu->exec(event->globalPos());
    // The menu is made fresh for each request and deleted once exec returns.
    delete menu;
}

void AmountLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!IsPassingFocusChange(event)) emit entered();
}

void AmountLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!IsPassingFocusChange(event)) emit left();
}

}  // namespace qm::ui
