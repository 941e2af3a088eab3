// The program's printer: the one chosen in the printer selection since the
// program started, otherwise the system's default printer. And printing a
// document on it page by page.
#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;

namespace qm::ui {

class CurrentPrinter {
public:
    // Empty: the system's default printer.
    const QString& name() const { return name_; }
    void Choose(const QString& printerName) { name_ = printerName; }

    // Prints into a PDF file instead (tests, machines without printers).
    void PrintToPdfFile(const QString& path) { pdfFile_ = path; }

    // Null when the printer would not print the job now: the chosen printer
    // is no longer installed, or its queue is stopped. The system's print
    // service would otherwise take the job (or give it to another printer)
    // and the user would be told it is printing.
    std::unique_ptr<QPrinter> MakePrinter() const;

private:
    QString name_;
    QString pdfFile_;
};

// Every page of `document` on `printer`, each painted as on screen, in one
// print job. False when the printer could not be started.
bool PrintRtfPages(QTextDocument& document, QPrinter& printer);

}  // namespace qm::ui
