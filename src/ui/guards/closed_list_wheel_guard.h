// A mouse wheel rolled over a closed list would change its value without
// the user choosing it, and so change the case on the way past. Closed
// lists ignore the wheel in every window; an open list scrolls as usual.
#pragma once

#include <QObject>

namespace qm::ui {

class ClosedListWheelGuard : public QObject {
    Q_OBJECT
public:
    explicit ClosedListWheelGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qm::ui
