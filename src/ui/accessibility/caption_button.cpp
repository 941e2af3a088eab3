/*
 * Makes a QLabel act as a keyboard-reachable button that emits activated on a click or double
 * click (chosen by its trigger) or on Enter or Space.
 */
#include "ui/accessibility/caption_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qm::ui {

CaptionButton::CaptionButton(const QString& text, Trigger trigger, QWidget* parent)
    : QLabel(text, parent), trigger_(trigger) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text.simplified());
}

void CaptionButton::mouseReleaseEvent(QMouseEvent* event) {
    // Checking the release point means a press dragged off the label does not activate it.
    if (trigger_ == Trigger::Click && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit activated();
    }
    QLabel::mouseReleaseEvent(event);
}

void CaptionButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (trigger_ == Trigger::DoubleClick && event->button() == Qt::LeftButton) emit activated();
    QLabel::mouseDoubleClickEvent(event);
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // These keys activate the label whatever its trigger, and they are not passed on to
        // QLabel.
        case Qt::Key_Space: emit activated(); return;
        default: QLabel::keyPressEvent(event);
    }
}

}  // namespace qm::ui
