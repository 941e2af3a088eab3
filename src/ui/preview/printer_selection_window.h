// "Printer Selection": the printers installed, in the system's order, and
// below them the printer chosen last. Choosing one makes it the program's
// printer and remembers it. Goes away when it loses activation.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace qm::ui {

class DocumentsDesk;

class PrinterSelectionWindow : public QWidget {
    Q_OBJECT
public:
    // `printers`: the device names of the installed printers.
    PrinterSelectionWindow(DocumentsDesk& desk, const QStringList& printers, QWidget* parent);

    QListWidget* printersList() { return list_; }
    QLabel* printerLine() { return printerLine_; }
    QLabel* noPrintersNotice() { return noPrinters_; }

    void Choose(int row);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DocumentsDesk& desk_;
    QListWidget* list_ = nullptr;
    QLabel* noPrinters_ = nullptr;
    QLabel* printerLine_ = nullptr;
};

}  // namespace qm::ui
