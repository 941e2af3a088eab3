// "QUILLMARK 2004 - AFFIDAVIT PROGRAM - BRACKWELL": the list of sections on
// the left, one panel at a time on the right, the commands along the bottom.
// Every change goes straight into the case's affidavit record.
#pragma once

#include <QWidget>

#include "ui/affidavit/affidavit_document_viewer.h"
#include "ui/session/app_context.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace qm::ui {

class MainScreen;
class AssetPanel;
class DatesPanel;
class DeductionsPanel;
class ExpensePanel;
class InstallmentPanel;
class RequestsPanel;
class ResidentialPanel;
class RetainerPanel;

class AffidavitWindow : public QWidget {
    Q_OBJECT
public:
    AffidavitWindow(AppContext& context, MainScreen& mainScreen);

    // Shows this window at a section and hides the main screen.
    void OpenAt(int section);
    // Chooses a section as a click on it would.
    void ShowSection(int section);
    int currentSection() const;

    // "View-Print" delivers through this viewer; attach the preview to it.
    AffidavitDocumentViewer& documentViewer() { return viewer_; }

signals:
    // F1 or a double click on a section (2 to 32).
    void sectionHelpRequested(int section);
    // "Calculator": the desktop calculator is to be brought up.
    void desktopCalculatorRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildCommandRow();
    void OnSectionChosen(int section);
    void OnTips();
    void OnFiles();
    void OnViewPrint();
    void OnHelp();
    void ReturnToMainScreen();
    void ReturnToMenu();
    void SetListNarrow(bool narrow);
    void FocusSections();

    AppContext& context_;
    MainScreen& mainScreen_;
    AffidavitDocumentViewer viewer_;
    QListWidget* sections_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QPlainTextEdit* information_ = nullptr;
    DatesPanel* dates_ = nullptr;
    AssetPanel* assets_ = nullptr;
    RetainerPanel* retainer_ = nullptr;
    DeductionsPanel* deductions_ = nullptr;
    ResidentialPanel* residential_ = nullptr;
    ExpensePanel* expenses_ = nullptr;
    InstallmentPanel* installments_ = nullptr;
    RequestsPanel* requests_ = nullptr;
    QPushButton* adjust_ = nullptr;
    QPushButton* tips_ = nullptr;
    bool narrow_ = false;
};

// The main screen's "Affidavit" command: the window (built at its first
// showing) at its "AFFIDAVIT OF FINANCIAL STATUS" section, the main screen
// hidden.
AffidavitWindow& ShowAffidavitScreen(MainScreen& mainScreen);
// Makes the affidavit screen with its links to the preview, the help texts
// and the desktop calculator (the navigator keeps the one made).
AffidavitWindow* MakeAffidavitScreen(MainScreen& mainScreen);

// F1 on the affidavit screen: the topic of its current section (2 to 32)
// from "affhelp.txt"; nothing for section 0.
void ShowAffidavitSectionHelp(AppContext& context, int section);

}  // namespace qm::ui
