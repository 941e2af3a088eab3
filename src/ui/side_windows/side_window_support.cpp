/*
 * Stateless helpers shared by the side windows. They place a window just right of another and keep
 * it inside the screen's available area, build right-aligned amount fields, pass amount text
 * through the application layer's reformatting, and colour a heading's text blue.
 */
#include "ui/side_windows/side_window_support.h"

#include <QScreen>

#include "ui/guards/amount_line_edit.h"

namespace qm::ui {

void PlaceBeside(QWidget* window, const QWidget* beside) {
    // Starts one pixel right of the frame's right edge, so the two frames do not overlap.
    QPoint topLeft = beside->frameGeometry().topRight() + QPoint(1, 0);
    // With no screen known, the window keeps the unclamped position.
    if (const QScreen* screen = beside->screen()) {
        const QRect available = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        // Clamps into the available area. Example: available 0..1919, width 400, wanted x 1700:
        // min(1700, 1519) gives 1519. The outer max keeps the left edge visible when the window is
        // wider than the screen.
        topLeft.setX(std::max(available.left(), std::min(topLeft.x(), available.right() - size.width())));
        topLeft.setY(std::max(available.top(), std::min(topLeft.y(), available.bottom() - size.height())));
    }
    window->move(topLeft);
}

AmountLineEdit* MakeAmountField(const AmountEntryRules& rules, const QString& accessibleName, QWidget* parent) {
    auto* field = new AmountLineEdit(rules, accessibleName, parent);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QString ReformatAmount(const QString& text) {
    // Converts through std::string so the Qt side shares the application layer's formatting rule.
    return QString::fromStdString(qm::ReformatAmount(text.toStdString()));
}

void MakeBlueHeading(QWidget* heading) {
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    heading->setPalette(palette);
}

}  // namespace qm::ui
