#include "ui/guards/amount_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <utility>

#include "ui/session/passing_focus_change.h"

namespace qm::ui {
namespace {

bool IsTypedCharacter(const QKeyEvent* event) {
    const QString typed = event->text();
    return typed.size() == 1 && typed[0].isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Positions in the field's text as UTF-8 byte offsets and back.
std::size_t Utf8Offset(const QString& text, int position) {
    return static_cast<std::size_t>(text.left(position).toUtf8().size());
}

int QtPosition(const std::string& text, std::size_t offset) {
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(offset)).size());
}

}  // namespace

AmountLineEdit::AmountLineEdit(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent)
    : QLineEdit(parent), rules_(rules) {
    setAccessibleName(accessibleName);
}

AmountLineEdit::AmountLineEdit(AmountFieldId id, QWidget* parent)
    : QLineEdit(parent), rules_(RulesOf(id)), id_(id) {}

void AmountLineEdit::Type(const QString& typed) {
    QString remaining = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        cursor = selectionStart();
        remaining.remove(cursor, selectedText().size());
    }
    const std::optional<AmountEdit> edit =
        TypeIntoAmount(remaining.toStdString(), Utf8Offset(remaining, cursor), typed.toStdString(), rules_);
    // Nothing taken: the field, its selection included, stays as it was.
    if (!edit) return;
    Replace(QString::fromStdString(edit->text), QtPosition(edit->text, edit->cursor));
}

void AmountLineEdit::Replace(const QString& newText, int cursor) {
    // Through the undo stack and textEdited, as typing would.
    selectAll();
    insert(newText);
    setCursorPosition(cursor);
}

void AmountLineEdit::PasteFromClipboard() { Type(QGuiApplication::clipboard()->text()); }

void AmountLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        event->accept();
        return;
    }
    const bool erasing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (erasing && text() == QLatin1String(kUnknownValue)) {
        Replace(QString(), 0);  // "Unknown" goes as a whole
        event->accept();
        return;
    }
    if (IsTypedCharacter(event)) {
        Type(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AmountLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) Type(event->commitString());
    event->accept();
}

void AmountLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's paste is the action wired to QLineEdit's paste slot; it is
    // rewired so that the pasted text is filtered as typed.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, &AmountLineEdit::PasteFromClipboard);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void AmountLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // The selection paste of X11, at the place the press put the cursor.
        deselect();
        Type(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void AmountLineEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    Type(event->mimeData()->text());
    // Copied in, never moved: a move would take the dragged text away from
    // its source even where the field refused it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AmountLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Back from another window after being taken as left there: entered
    // again, so the next leaving compares with what was stored.
    const bool enteredAgain = std::exchange(leftWhileAway_, false);
    if (IsPassingFocusChange(event) && !enteredAgain) return;
    setModified(false);  // what is typed from here on
    emit entered();
}

void AmountLineEdit::focusOutEvent(QFocusEvent* event) {
    // Typed since the field was entered: another window, a dialogue or a
    // shortcut's window taking the focus must not leave it unstored, since
    // a change made there shows the case again over the field.
    const bool typed = isModified();
    if (rules_.formatWhenLeft) {
        const QString leftAs = QString::fromStdString(AmountTextWhenLeft(text().toStdString(), rules_));
        if (leftAs != text()) Replace(leftAs, static_cast<int>(leftAs.size()));
    }
    QLineEdit::focusOutEvent(event);
    const bool toAnotherWindow = event->reason() == Qt::ActiveWindowFocusReason;
    if (!IsPassingFocusChange(event)) {
        emit left();
    } else if (toAnotherWindow && typed && id_) {
        leftWhileAway_ = true;
        emit left();
    }
}

}  // namespace qm::ui
