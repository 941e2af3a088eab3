/*
 * True only for focus taken by window activation or a pop-up.
 */
#include "ui/session/passing_focus_change.h"

#include <QFocusEvent>

namespace qm::ui {

bool IsPassingFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

}  // namespace qm::ui
