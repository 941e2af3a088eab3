// The commands of the main screen's right-hand column. Each one opens its
// window or runs its workflow; commands whose windows are not built yet do
// nothing.
#include "ui/main_window.h"

#include <QCloseEvent>

#include "ui/documents/documents_desk.h"

namespace qm::ui {

void MainWindow::onAbout() {}
void MainWindow::onAffidavit() {}
void MainWindow::onAnalysis() { DocumentsDeskOf(*this).Analysis(); }
void MainWindow::onCalculator() { DocumentsDeskOf(*this).ShowCalculatorsList(); }
void MainWindow::onClientFiles() {}
void MainWindow::onClientInfo() {}
void MainWindow::onFind() {}
void MainWindow::onFormsPrint() { DocumentsDeskOf(*this).FormsPrint(); }
void MainWindow::onGuidelines() { DocumentsDeskOf(*this).Guidelines(); }
void MainWindow::onHelp() {}
void MainWindow::onReverse() {}
void MainWindow::onSplit() {}
void MainWindow::onStartOver() {}
void MainWindow::onExit() { close(); }

void MainWindow::closeEvent(QCloseEvent* event) { event->accept(); }

void MainWindow::OpenProgramOverrides() {}
void MainWindow::OpenAdditionalCredits() {}
void MainWindow::OpenWageCalculator() {}
void MainWindow::OpenIpersCalculator(int) {}

}  // namespace qm::ui
