// The documents side of the main screen and the programs it hands the user
// over to: the documents window, the quick menu beside "FORMS-PRINT", the
// preview and the launcher, the calculators list, the internet settings.
// One desk belongs to each main screen; it is attached at start-up.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/outside_programs/outside_programs.h"
#include "app/outside_programs/program_starter.h"
#include "documents/document_delivery.h"
#include "ui/session/app_context.h"
#include "app/documents/document_production.h"

namespace qm::ui {

class MainScreen;
class PopUpList;
class ViewingAndPrintingWindow;
class InternetSettingsWindow;
class PreviewViewer;
class PreviewWindow;
class PrinterSelectionWindow;
class CurrentPrinter;

class DocumentsDesk : public QObject {
    Q_OBJECT
public:
    explicit DocumentsDesk(MainScreen& mainScreen);
    ~DocumentsDesk() override;

    AppContext& context() { return context_; }
    MainScreen& mainScreen() { return mainScreen_; }
    ProgramStarter& starter() { return *starter_; }
    DocumentViewer& viewer();
    // The preview and launcher of the desktop (whatever SetViewer says).
    PreviewViewer& previewViewer() { return *previewViewer_; }

    // Tests replace the programs started and the preview; null restores the
    // desktop's own.
    void SetProgramStarter(ProgramStarter* starter);
    void SetViewer(DocumentViewer* viewer);

    // Commands of the main screen.
    void FormsPrint();
    void Analysis();
    void Guidelines();
    void StartDesktopCalculator();
    void OpenInternetSettings();
    void OpenWebSite();

    // The documents window ("PRINTING HELP & SETUP" in the quick menu).
    void OpenDocumentsWindow();
    void ChooseFromDocumentsWindow(int index);
    void ChooseFromQuickMenu(int index);
    void ChooseFromCalculatorsList(int index);
    void ShowMissingInformation();
    void SelectWordProcessor();
    // The main screen comes back when a side window of the desk closes.
    void ShowMainScreen();

    // The preview window, created with the first document it shows.
    PreviewWindow& EnsurePreviewWindow();
    PreviewWindow* previewWindow();
    // The program's printer and the printer selection ("Print Setup").
    CurrentPrinter& currentPrinter() { return *currentPrinter_; }
    void OpenPrinterSelection();
    void ClosePrinterSelection();
    PrinterSelectionWindow* printerSelection();
    // The installed printers' names; tests supply their own.
    void SetInstalledPrinters(std::function<QStringList()> installedPrinters);

    ViewingAndPrintingWindow* documentsWindow();
    InternetSettingsWindow* internetSettingsWindow();
    PopUpList& quickMenu() { return *quickMenu_; }
    PopUpList& calculatorsList() { return *calculatorsList_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AttachToCommands();
    void MainScreenActivated();
    // While the income period question is open every command only gives
    // the period list the focus back; true when it did.
    bool ReturnToOpenPeriodList();
    void ResetSectionsBeyondNine();
    ViewingAndPrintingWindow& EnsureDocumentsWindow();

    MainScreen& mainScreen_;
    AppContext& context_;
    std::unique_ptr<ProgramStarter> ownStarter_;
    ProgramStarter* starter_;
    std::unique_ptr<PreviewViewer> previewViewer_;
    DocumentViewer* viewerOverride_ = nullptr;
    std::unique_ptr<DesktopCalculator> desktopCalculator_;
    PopUpList* quickMenu_ = nullptr;
    PopUpList* calculatorsList_ = nullptr;
    QPointer<ViewingAndPrintingWindow> documentsWindow_;
    QPointer<InternetSettingsWindow> internetSettings_;
    QPointer<PreviewWindow> preview_;
    QPointer<PrinterSelectionWindow> printerSelection_;
    std::unique_ptr<CurrentPrinter> currentPrinter_;
    std::function<QStringList()> installedPrinters_;
    // One of the desk's windows was active since the main screen last was.
    bool ownWindowWasActive_ = false;
};

// The desk of the main screen (made with it, kept by the navigator).
DocumentsDesk& DocumentsDeskOf(MainScreen& mainScreen);
DocumentsDesk& DocumentsDeskOf(AppContext& context);

// The preview window and the launcher, for every window that shows a
// document (the affidavit screen's "View-Print" among them).
DocumentViewer& PreviewViewerOf(AppContext& context);

// The second entry of the calculators list.
void OpenFinanceCalculator(MainScreen& mainScreen);

}  // namespace qm::ui
