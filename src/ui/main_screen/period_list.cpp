/*
 * A list of the income period names that reports a choice through chosen() on a click or Enter. It
 * reports leaving through leftWithoutChoice() when the focus moves away, unless the window was
 * deactivated or a popup opened.
 */
#include "ui/main_screen/period_list.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace qm::ui {

PeriodList::PeriodList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("periodList"));
    setAccessibleName(QStringLiteral("Income period"));
    // Row 0 is current from the start, so the first period is preselected.
    for (const char* name : kIncomePeriodNames) addItem(QString::fromLatin1(name));
    setCurrentRow(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit chosen(selectedPeriod()); });
}

// The row number is cast straight to IncomePeriod, so the names' order must match the enum's; with
// no current row, the first period is reported.
IncomePeriod PeriodList::selectedPeriod() const {
    const int row = currentRow() < 0 ? 0 : currentRow();
    return static_cast<IncomePeriod>(row);
}

void PeriodList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit chosen(selectedPeriod());
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            QListWidget::keyPressEvent(event);
            return;
        default:
            // Typing a letter would select by text; only the arrows move.
            event->accept();
    }
}

// Window deactivation and popups do not count as leaving, so switching to another window does not
// report a missed choice.
void PeriodList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit leftWithoutChoice();
    }
}

}  // namespace qm::ui
