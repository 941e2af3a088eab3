/*
 * Emits clicked only for a left-button release inside the label, so a press dragged off and
 * released outside does nothing.
 */
#include "ui/main_screen/clickable_label.h"

#include <QMouseEvent>

namespace qm::ui {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace qm::ui
