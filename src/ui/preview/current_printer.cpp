/*
 * Turns the chosen printer name, or a PDF path, into a ready QPrinter, and prints every page of an
 * RTF document in one job. A PDF path set with PrintToPdfFile takes precedence over any printer
 * name. PrintRtfPages sets paper size and orientation from the document's own page setup before
 * the painter opens the job.
 */
#include "ui/preview/current_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "rtf/rtf_page_setup.h"
#include "rtf/rtf_pages.h"

namespace qm::ui {

std::unique_ptr<QPrinter> CurrentPrinter::MakePrinter() const {
    std::unique_ptr<QPrinter> printer;
    if (!pdfFile_.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile_);
        return printer;
    }
    const QPrinterInfo info = name_.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name_);
    // A printer name unknown to the system makes Qt fall back to another
    // printer; a stopped queue holds the job and reports no error.
    if (!name_.isEmpty() && info.isNull()) return nullptr;
    if (!info.isNull() && info.state() == QPrinter::Error) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool PrintRtfPages(QTextDocument& document, QPrinter& printer) {
    const RtfPageSetup setup = PageSetupOf(document);
    printer.setFullPage(true);  // the document's own margins, from the paper's edge
    // Paper sizes are in twips, twentieths of a point, so dividing by 20 gives points: 12240 by
    // 15840 twips becomes 612 by 792 points. FuzzyMatch lets Qt snap to a nearby standard size.
    printer.setPageSize(QPageSize(QSizeF(setup.paperWidth / 20.0, setup.paperHeight / 20.0), QPageSize::Point,
                                  QString(), QPageSize::FuzzyMatch));
    // Only a page wider than it is tall is landscape; a square page counts as portrait.
    printer.setPageOrientation(setup.paperWidth > setup.paperHeight ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Quillmark 2004"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int pages = RtfPageCount(document);
    for (int page = 0; page < pages; ++page) {
        // The first page opens with begin(); each further page needs newPage(), and if that fails
        // the job stops with false.
        if (page > 0 && !printer.newPage()) return false;
        PaintRtfPage(document, page, painter, printer.resolution());
    }
    return painter.end();
}

}  // namespace qm::ui
