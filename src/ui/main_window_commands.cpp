// The commands of the main screen's right-hand column. Each one opens its
// window or runs its workflow; commands whose windows are not built yet do
// nothing.
#include "ui/main_window.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/forms_info/forms_information_window.h"

#include <QCloseEvent>

#include "ui/documents/documents_desk.h"
#include "ui/help/about_window.h"
#include "ui/help/content_list_window.h"
#include "ui/help/main_screen_help.h"
#include "ui/side_windows.h"

namespace qm::ui {

// Most slots hand the main window to a free helper that opens or runs the matching window.
// Reverse, Split and Start Over go through this window's own on-screen methods instead.
void MainWindow::onAbout() { ShowAbout(*this); }
void MainWindow::onAffidavit() { ShowAffidavitScreen(*this); }
void MainWindow::onAnalysis() { DocumentsDeskOf(*this).Analysis(); }
void MainWindow::onCalculator() { DocumentsDeskOf(*this).ShowCalculatorsList(); }
void MainWindow::onClientFiles() { ShowFilePanelFor(*this); }
void MainWindow::onClientInfo() { OpenFormsInformation(*this); }
void MainWindow::onFind() { OpenContentList(*this); }
void MainWindow::onFormsPrint() { DocumentsDeskOf(*this).FormsPrint(); }
void MainWindow::onGuidelines() { DocumentsDeskOf(*this).Guidelines(); }
void MainWindow::onHelp() { RunHelpOverview(*this); }
void MainWindow::onReverse() { ReverseOnScreen(); }
void MainWindow::onSplit() { SplitOnScreen(); }
void MainWindow::onStartOver() { StartOverOnScreen(); }
// close() leads to closeEvent below, so Exit and the title bar's close button both ask the same
// exit question.
void MainWindow::onExit() { close(); }

// When the helper returns true, the event is accepted and the window closes. When it returns
// false, the event is ignored and the main screen stays open.
void MainWindow::closeEvent(QCloseEvent* event) { event->setAccepted(ConfirmExitFromMainScreen(*this)); }

// These openers are public so that sections and buttons elsewhere can reach the side windows. Each
// one only passes this window, and for IPERS the party, to its helper.
void MainWindow::OpenProgramOverrides() { OpenProgramOverridesFor(*this); }
void MainWindow::OpenAdditionalCredits() { OpenAdditionalCreditsFor(*this); }
void MainWindow::OpenWageCalculator() { OpenWageCalculatorFor(*this); }
void MainWindow::OpenIpersCalculator(int party) { RunIpersCalculator(*this, party); }

}  // namespace qm::ui
