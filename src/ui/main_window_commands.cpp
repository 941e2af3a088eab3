// The commands of the main screen's right-hand column. Each one opens its
// window or runs its workflow; commands whose windows are not built yet do
// nothing.
#include "ui/main_window.h"

#include <QCloseEvent>

#include "ui/help/about_window.h"
#include "ui/help/content_list_window.h"
#include "ui/help/main_screen_help.h"

namespace qm::ui {

void MainWindow::onAbout() { ShowAbout(*this); }
void MainWindow::onAffidavit() {}
void MainWindow::onAnalysis() {}
void MainWindow::onCalculator() {}
void MainWindow::onClientFiles() {}
void MainWindow::onClientInfo() {}
void MainWindow::onFind() { OpenContentList(*this); }
void MainWindow::onFormsPrint() {}
void MainWindow::onGuidelines() {}
void MainWindow::onHelp() { RunHelpOverview(*this); }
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
