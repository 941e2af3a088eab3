// The texts the preview window shows, and the name it proposes for a PDF.
#pragma once

#include <string>

namespace qm {

inline constexpr const char* kPrintingMessage = "Now Printing to Default Printer";
inline constexpr const char* kPrintingTitle = "Printing...";
// The printer could not be started or failed during the job.
inline constexpr int kPrinterErrorNumber = 482;
std::string PrintingFailureMessage(int errorNumber);

inline constexpr const char* kCopiedMessage =
    "This document has been copied to the 'clipboard'.  You can paste this document into another "
    "application.";

inline constexpr const char* kSaveAsPdfTitle = "Save as PDF";
// "~form1 at 3-07-45PM.tmp" -> "form1 at 3-07-45PM.pdf".
std::string ProposedPdfName(const std::string& documentFileName);
// The name the user typed, with ".pdf" added when it has no extension.
std::string WithPdfExtension(const std::string& path);
std::string PdfFailureMessage(const std::string& path, const std::string& reason);
// A document the preview does not lay out (its file name), and why: "it has ...".
std::string TooComplexToShowMessage(const std::string& fileName, const std::string& reason);

inline constexpr const char* kPrinterSelectionCaption = "Printer Selection";
inline constexpr const char* kPrinterLinePrefix = "Printer:  ";
inline constexpr const char* kNoPrintersMessage =
    "No printers are installed on this computer. Add a printer in the system's printer settings, "
    "or save the document as a PDF from the preview.";

}  // namespace qm
