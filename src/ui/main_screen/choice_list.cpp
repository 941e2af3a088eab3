/*
 * Builds a combo box of fixed choices and keeps two flags the screen reads: inUse_ between a real
 * focus-in and focus-out, and changingByKey_ only while QComboBox handles a key.
 */
#include "ui/main_screen/choice_list.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/session/passing_focus_change.h"

namespace qm::ui {

ChoiceList::ChoiceList(const std::vector<std::string>& choices, QWidget* parent) : QComboBox(parent) {
    for (const std::string& choice : choices) addItem(QString::fromStdString(choice));
    setFocusPolicy(Qt::StrongFocus);
}

void ChoiceList::ShowValue(const std::string& value) {
    const int index = findText(QString::fromStdString(value));
    // An unknown value gives index -1, which shows no entry, so the placeholder shows its text
    // instead.
    setPlaceholderText(index < 0 ? QString::fromStdString(value) : QString());
    setCurrentIndex(index);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    // Letters and digits would pick an entry by its text.
    const QString typed = event->text();
    // Space is still let through to QComboBox.
    if (!typed.isEmpty() && typed[0].isPrint() && event->key() != Qt::Key_Space) {
        event->accept();
        return;
    }
    changingByKey_ = true;
    QComboBox::keyPressEvent(event);
    changingByKey_ = false;
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (IsPassingFocusChange(event)) return;
    inUse_ = true;
    emit entered();
}

void ChoiceList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (IsPassingFocusChange(event)) return;
    inUse_ = false;
    emit left();
}

}  // namespace qm::ui
