// A caption or column heading that acts when clicked (or double-clicked) and,
// for keyboard users, when it has the focus and Enter or Space is pressed.
#pragma once

#include <QLabel>

namespace qm::ui {

class CaptionButton : public QLabel {
    Q_OBJECT
public:
    enum class Trigger { Click, DoubleClick };
    CaptionButton(const QString& text, Trigger trigger, QWidget* parent);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Trigger trigger_;
};

}  // namespace qm::ui
