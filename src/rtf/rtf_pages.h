// Pages of a document read by ReadRtf: how many there are, painting one of
// them, and PDF export. The screen, the printer and the PDF all paint the
// same layout, so a page breaks at the same place everywhere.
#pragma once

#include <QImage>
#include <QString>

#include <string>

class QPainter;
class QTextDocument;

namespace qm {

int RtfPageCount(QTextDocument& document);

// Paints page `pageIndex` (from 0) with its top-left corner at the painter's
// origin, on a device of `deviceDpi` dots per inch, white paper included.
void PaintRtfPage(QTextDocument& document, int pageIndex, QPainter& painter, double deviceDpi);

// One page as an image at `dpi` dots per inch (96 is 100 % on most screens).
QImage RenderRtfPage(QTextDocument& document, int pageIndex, double dpi);

// Writes every page to a PDF of the document's paper size. The file is
// replaced only when the whole PDF was written; on failure `error` (when
// given) says why.
bool ExportDocumentToPdf(QTextDocument& document, const QString& pdfPath, QString* error);
// A document the reader refuses (rtf_reader.h) is not exported.
bool ExportRtfToPdf(const std::string& rtfBytes, const QString& pdfPath, QString* error);

}  // namespace qm
