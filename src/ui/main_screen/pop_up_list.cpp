/*
 * A boxed list, hidden until ShowBeside places it to the left of a command. Choosing an entry by
 * click, Enter or Space hides the list and emits entryChosen with the entry's row; Escape hides it
 * and hands the focus back to the command.
 */
#include "ui/main_screen/pop_up_list.h"

#include <QKeyEvent>

namespace qm::ui {

PopUpList::PopUpList(const QStringList& entries, const QString& accessibleName, QWidget* parent)
    : QListWidget(parent) {
    setAccessibleName(accessibleName);
    addItems(entries);
    setFrameShape(QFrame::Box);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(row(item)); });
    hide();
}

void PopUpList::ShowBeside(QWidget* command) {
    anchor_ = command;
    // Sized to show every entry without scrolling, since both scroll bars are off. E.g. 5 rows of
    // 16 pixels with a 1-pixel frame give a height of 82. `command` must lie inside the list's
    // parent widget for mapTo to work.
    const int width = sizeHintForColumn(0) + 2 * frameWidth() + 8;
    const int height = sizeHintForRow(0) * count() + 2 * frameWidth();
    QPoint topLeft = command->mapTo(parentWidget(), QPoint(0, 0));
    topLeft.rx() -= width;
    setGeometry(QRect(topLeft, QSize(width, height)));
    raise();
    show();
}

void PopUpList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (currentRow() >= 0) Choose(currentRow());
            return;
        case Qt::Key_Escape:
            hide();
            // anchor_ becomes null if the command is destroyed, so the focus is only handed back
            // to a live widget.
            if (anchor_) anchor_->setFocus();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

// The list is hidden before the signal, so a slot that opens another window finds the list already
// gone.
void PopUpList::Choose(int index) {
    hide();
    emit entryChosen(index);
}

}  // namespace qm::ui
