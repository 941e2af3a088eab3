#include "ui/session/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace qm::ui {
namespace {

double LogicalDpi(const QWidget* widget) {
    if (widget) return widget->logicalDpiX();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->logicalDotsPerInchX();
    return 96.0;
}

}  // namespace

int TwipsToPixels(int twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * LogicalDpi(widget) / 1440.0));
}

QSize TwipsSize(int widthTwips, int heightTwips, const QWidget* widget) {
    return {TwipsToPixels(widthTwips, widget), TwipsToPixels(heightTwips, widget)};
}

QPoint TwipsPoint(int leftTwips, int topTwips, const QWidget* widget) {
    return {TwipsToPixels(leftTwips, widget), TwipsToPixels(topTwips, widget)};
}

QRect TwipsRect(int leftTwips, int topTwips, int widthTwips, int heightTwips, const QWidget* widget) {
    return {TwipsPoint(leftTwips, topTwips, widget), TwipsSize(widthTwips, heightTwips, widget)};
}

void PlaceFixed(QWidget* window, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    // The frame the window manager adds is outside these figures, as on the
    // original's screens the sizes are of the whole window: keep it simple and
    // give the client area the size.
    window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    window->setFixedSize(TwipsSize(widthTwips, heightTwips, window));
    window->move(TwipsPoint(leftTwips, topTwips, window));
}

}  // namespace qm::ui
