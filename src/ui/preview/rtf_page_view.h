// The pages of a document on screen, one under the other on a grey desk, at
// a zoom in percent. Shows the document it is given; paints only the pages
// in sight.
#pragma once

#include <QScrollArea>

class QTextDocument;

namespace qm::ui {

class RtfPageView : public QScrollArea {
    Q_OBJECT
public:
    explicit RtfPageView(QWidget* parent = nullptr);

    // The document shown (owned by the caller); null shows nothing.
    void SetDocument(QTextDocument* document);
    QTextDocument* document() const { return document_; }
    // Lays the pages out again after the document changed.
    void Relayout();

    int zoomPercent() const { return zoom_; }
    void SetZoomPercent(int percent);

    // Pixels per inch of the pages at the current zoom.
    double PageDpi() const;

protected:
    // Ctrl+Home and Ctrl+End go to the first and the last page.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class RtfPagesCanvas;
    QTextDocument* document_ = nullptr;
    int zoom_ = 100;
};

}  // namespace qm::ui
