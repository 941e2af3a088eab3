#include "ui/guards/closed_list_wheel_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace qm::ui {

ClosedListWheelGuard::ClosedListWheelGuard(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool ClosedListWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    // The open list's own view is not the combo box: it still scrolls.
    return qobject_cast<QComboBox*>(watched) || qobject_cast<QAbstractSpinBox*>(watched);
}

}  // namespace qm::ui
