/*
 * Sets up a Qt GUI application for drawing PDFs and writes an RTF document as PDF through
 * ExportRtfToPdf, returning its error text on failure.
 */
#include "pdf/document_pdf.h"

#include <QGuiApplication>
#include <QString>

#include "rtf/rtf_pages.h"

namespace qm {

std::unique_ptr<QCoreApplication> MakePdfApplication(int& argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<std::string> WriteDocumentPdf(const std::string& rtfBytes, const std::string& pdfFile) {
    QString error;
    if (ExportRtfToPdf(rtfBytes, QString::fromStdString(pdfFile), &error)) return std::nullopt;
    return error.toStdString();
}

}  // namespace qm
