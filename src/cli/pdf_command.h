// `document KIND FILE --pdf OUT`: the document drawn by the program's own
// viewer and saved as PDF, for electronic filing without a word processor.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/cli_commands.h"

namespace qm::cli {

// Needs a QGuiApplication (fonts and page layout); main() makes one when the
// command line asks for a PDF.
int RunDocumentPdf(const CommonOptions& options, const std::string& kind, const std::string& file,
                   const std::string& pdfFile, std::ostream& out, std::ostream& err);

// Whether the raw arguments ask for a PDF, before any application exists.
bool WantsPdf(int argc, char* argv[]);

}  // namespace qm::cli
