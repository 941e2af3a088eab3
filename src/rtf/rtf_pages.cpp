/*
 * Counts, paints and exports the pages of a document laid out in twips. PaintRtfPage is the one
 * painting path: it reads the paper size back with PageSetupOf, scales twips to the target's dots
 * per inch and shows one page's slice of the long layout. RenderRtfPage paints onto an image,
 * ExportDocumentToPdf onto a 1440-dpi PDF writer where the scale is 1, and ExportRtfToPdf reads
 * RTF bytes first.
 */
#include "rtf/rtf_pages.h"

#include "rtf/rtf_page_setup.h"
#include "rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace qm {

// Never less than 1, so a caller's page loop paints at least one page.
int RtfPageCount(QTextDocument& document) { return std::max(1, document.pageCount()); }

void PaintRtfPage(QTextDocument& document, int pageIndex, QPainter& painter, double deviceDpi) {
    const RtfPageSetup setup = PageSetupOf(document);
    const QRectF paper(0, 0, setup.paperWidth, setup.paperHeight);
    painter.save();
    // At 96 dpi the factor is 96/1440 = 1/15, so Letter's 12240 twips become 816 pixels; at 1440
    // dpi it is 1.
    painter.scale(deviceDpi / kTwipsPerInch, deviceDpi / kTwipsPerInch);
    painter.fillRect(paper, Qt::white);
    // The layout is one long strip of pages; show the slice of this one.
    const double top = static_cast<double>(pageIndex) * setup.paperHeight;
    // Page index 2 of Letter starts at 2 × 15840 = 31680 twips; shifting up by that puts its top
    // at the origin, where the white fill already is.
    painter.translate(0, -top);
    const QRectF view(0, top, setup.paperWidth, setup.paperHeight);
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    // Undoes scale, shift and clip, so the PDF export can paint the next page with the same
    // painter.
    painter.restore();
}

QImage RenderRtfPage(QTextDocument& document, int pageIndex, double dpi) {
    const RtfPageSetup setup = PageSetupOf(document);
    // Letter at 96 dpi gives 816 × 1056 pixels; the minimum of 1 keeps a tiny dpi from asking for
    // an empty image.
    const int width = std::max(1, static_cast<int>(std::lround(setup.paperWidth * dpi / kTwipsPerInch)));
    const int height = std::max(1, static_cast<int>(std::lround(setup.paperHeight * dpi / kTwipsPerInch)));
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintRtfPage(document, pageIndex, painter, dpi);
    return image;
}

bool ExportDocumentToPdf(QTextDocument& document, const QString& pdfPath, QString* error) {
    // QSaveFile writes to a temporary file and replaces pdfPath only at commit.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const RtfPageSetup setup = PageSetupOf(document);
    const int pages = RtfPageCount(document);
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quillmark 2004"));
        writer.setResolution(static_cast<int>(kTwipsPerInch));
        // Twips over 20 are points, so Letter is 612 × 792 pt; ExactMatch keeps a custom size
        // instead of snapping it to a named one.
        const QPageSize size(QSizeF(setup.paperWidth / 20.0, setup.paperHeight / 20.0), QPageSize::Point,
                             QString(), QPageSize::ExactMatch);
        writer.setPageSize(size);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error) *error = QStringLiteral("the PDF could not be started");
            file.cancelWriting();
            return false;
        }
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            PaintRtfPage(document, page, painter, kTwipsPerInch);
        }
        painter.end();
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool ExportRtfToPdf(const std::string& rtfBytes, const QString& pdfPath, QString* error) {
    const RtfReading reading = ReadRtfDocument(rtfBytes);
    if (reading.refusal != RtfRefusal::None) {
        if (error) {
            *error = QStringLiteral("the document is too complex to show: %1")
                         .arg(QString::fromStdString(RtfRefusalReason(reading.refusal)));
        }
        return false;
    }
    return ExportDocumentToPdf(*reading.document, pdfPath, error);
}

}  // namespace qm
