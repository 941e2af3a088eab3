// Documents as PDF for the command line, drawn by the program's own viewer.
// The one place the command line needs Qt Gui: only the program links this,
// the command-line library does not.
#pragma once

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>

namespace qm {

// The application a PDF is drawn in: it needs fonts and page layout, hence a
// GUI application, on the offscreen platform unless another is asked for,
// since a script has no display. `argc` must outlive the application.
std::unique_ptr<QCoreApplication> MakePdfApplication(int& argc, char* argv[]);

// Writes the RTF document `rtfBytes` as PDF to `pdfFile`, replaced only when
// the whole PDF was written; why it failed, nullopt when written. Needs the
// application above.
std::optional<std::string> WriteDocumentPdf(const std::string& rtfBytes, const std::string& pdfFile);

}  // namespace qm
