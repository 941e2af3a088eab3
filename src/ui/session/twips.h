// Window geometry is given in twips (1/1440 inch); the screen's logical DPI
// turns them into pixels so windows keep their proportions on dense screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace qm::ui {

int TwipsToPixels(int twips, const QWidget* widget = nullptr);
QSize TwipsSize(int widthTwips, int heightTwips, const QWidget* widget = nullptr);
QPoint TwipsPoint(int leftTwips, int topTwips, const QWidget* widget = nullptr);
QRect TwipsRect(int leftTwips, int topTwips, int widthTwips, int heightTwips,
                const QWidget* widget = nullptr);

// Places a top-level window at a position and gives it a size it keeps: no
// resizing, no maximise button.
void PlaceFixed(QWidget* window, int leftTwips, int topTwips, int widthTwips, int heightTwips);

}  // namespace qm::ui
