/*
 * Shows a document's pages inside a scroll area. A canvas widget is sized to hold every page
 * stacked with grey margins, and it paints only the pages that cross the area to repaint. The view
 * holds the zoom and the document pointer, and the canvas reads both as a friend. Page pixel size
 * comes from the paper size in twips and the zoomed DPI. Any change to the document, the zoom or
 * the page count needs Relayout, so the canvas size and the scroll range follow.
 */
#include "ui/preview/rtf_page_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "rtf/rtf_page_setup.h"
#include "rtf/rtf_pages.h"

namespace qm::ui {

constexpr int kDeskMargin = 12;  // grey room around and between the pages

class RtfPagesCanvas : public QWidget {
public:
    explicit RtfPagesCanvas(RtfPageView& view) : QWidget(view.viewport()), view_(view) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QSize PageSize() const {
        const RtfPageSetup setup = PageSetupOf(*view_.document_);
        // Twips to pixels: at 96 DPI and 100% zoom, a 12240-twip-wide page is 12240 × 96 / 1440 =
        // 816 pixels.
        const double scale = view_.PageDpi() / kTwipsPerInch;
        return {static_cast<int>(std::lround(setup.paperWidth * scale)),
                static_cast<int>(std::lround(setup.paperHeight * scale))};
    }

    void Relayout() {
        if (!view_.document_) {
            // With no document, the canvas just fills the viewport, so grey shows everywhere.
            resize(view_.viewport()->size());
            update();
            return;
        }
        const QSize page = PageSize();
        const int pages = RtfPageCount(*view_.document_);
        // Each page adds its height plus one margin, and one more margin sits on top: three
        // 1056-pixel pages give 3 × 1068 + 12 = 3216.
        resize(page.width() + 2 * kDeskMargin, pages * (page.height() + kDeskMargin) + kDeskMargin);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // WA_OpaquePaintEvent means Qt erases nothing, so the grey fill must cover the whole area
        // to repaint first.
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (!view_.document_) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QSize page = PageSize();
        const int pages = RtfPageCount(*view_.document_);
        for (int index = 0; index < pages; ++index) {
            const QRect pageRect(kDeskMargin, kDeskMargin + index * (page.height() + kDeskMargin), page.width(),
                                 page.height());
            // Pages outside the area to repaint are skipped, so scrolling a long document paints
            // only the pages in sight.
            if (!pageRect.intersects(event->rect())) continue;
            painter.save();
            // The page paints from its own origin, and save/restore undoes the shift before the
            // next page.
            painter.translate(pageRect.topLeft());
            PaintRtfPage(*view_.document_, index, painter, view_.PageDpi());
            painter.restore();
        }
    }

private:
    RtfPageView& view_;
};

RtfPageView::RtfPageView(QWidget* parent) : QScrollArea(parent) {
    setWidget(new RtfPagesCanvas(*this));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::StrongFocus);
}

void RtfPageView::SetDocument(QTextDocument* document) {
    document_ = document;
    Relayout();
    // Every document starts at its first page.
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void RtfPageView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Home and Ctrl+End jump by scroll bar; any other key, such as PageUp, goes to
    // QScrollArea's own scrolling.
    if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void RtfPageView::Relayout() { static_cast<RtfPagesCanvas*>(widget())->Relayout(); }

void RtfPageView::SetZoomPercent(int percent) {
    zoom_ = percent;
    Relayout();
}

// The screen's logical DPI scaled by the zoom: 96 at 150% gives 144.
double RtfPageView::PageDpi() const { return logicalDpiX() * zoom_ / 100.0; }

}  // namespace qm::ui
