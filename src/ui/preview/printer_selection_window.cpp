/*
 * Lists the installed printers and makes the one chosen by a click or by Enter the program's
 * printer, also writing its name to the session's data folder. The remembered name is read once,
 * when the window is built, for the line below the list. A choice, Escape, or losing activation
 * closes the window.
 */
#include "ui/preview/printer_selection_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/preview/preview_messages.h"
#include "files/preview_settings.h"
#include "ui/documents/documents_desk.h"
#include "ui/preview/current_printer.h"
#include "ui/session/twips.h"

namespace qm::ui {

PrinterSelectionWindow::PrinterSelectionWindow(DocumentsDesk& desk, const QStringList& printers, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      desk_(desk) {
    setObjectName(QStringLiteral("printerSelection"));
    setWindowTitle(QString::fromLatin1(kPrinterSelectionCaption));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("printersList"));
    list_->setAccessibleName(QStringLiteral("Printers"));
    list_->addItems(printers);
    layout->addWidget(list_, 1);
    noPrinters_ = new QLabel(QString::fromLatin1(kNoPrintersMessage), this);
    noPrinters_->setObjectName(QStringLiteral("noPrintersNotice"));
    noPrinters_->setWordWrap(true);
    layout->addWidget(noPrinters_, 1);
    // With nothing to choose an empty list would only puzzle.
    list_->setVisible(!printers.isEmpty());
    noPrinters_->setVisible(printers.isEmpty());

    const std::optional<std::string> remembered = ReadRememberedPrinter(desk_.context().session.dataPath);
    printerLine_ = new QLabel(
        remembered ? QString::fromLatin1(kPrinterLinePrefix) + QString::fromStdString(*remembered) : QString(), this);
    printerLine_->setObjectName(QStringLiteral("printerLine"));
    layout->addWidget(printerLine_);
    // The fixed size is given in twips: 5400 by 3600 twips is 3.75 by 2.5 inches.
    setFixedSize(TwipsSize(5400, 3600, this));

    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(list_->row(item)); });
}

void PrinterSelectionWindow::Choose(int row) {
    // A row outside the list chooses nothing, but the window still closes.
    if (row >= 0 && row < list_->count()) {
        const QString name = list_->item(row)->text();
        desk_.currentPrinter().Choose(name);
        WriteRememberedPrinter(desk_.context().session.dataPath, name.toStdString());
    }
    close();
}

bool PrinterSelectionWindow::event(QEvent* event) {
    // Clicking anywhere outside the window closes it, the same as Escape.
    if (event->type() == QEvent::WindowDeactivate) close();
    return QWidget::event(event);
}

void PrinterSelectionWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter does nothing while the list is hidden for having no printers, or while no row
            // is current.
            if (list_->isVisible() && list_->currentRow() >= 0) Choose(list_->currentRow());
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace qm::ui
