// Which window and which main-screen section the user is shown. Every
// window that sends the user elsewhere (the content list's "Go To
// Location", the documents desk, the side windows, the calculators) asks
// here by typed names; none looks another window up by its object name or
// caption. The program's windows are created once, on first use, and kept
// here.
#pragma once

#include <QPointer>

#include <functional>

class QWidget;

namespace qm::ui {

class AboutWindow;
class AdditionalCreditsWindow;
class AffidavitWindow;
class ContentListWindow;
class DocumentsDesk;
class FilePanel;
class FormsInformationWindow;
class MainScreen;
class ProgramOverridesWindow;
class WageCalculatorWindow;

// The entries of the main screen's sections list.
enum class MainSection : int {
    Welcome = 0,
    ParentNames = 1,
    Income = 2,
    OtherIncome = 3,
    QualifiedDependents = 4,
    TaxInformation = 5,
    OtherDeductions = 6,
    SupportChildren = 7,
    CalculationOverrides = 8,
    // The last entry of the calculation; the entries beyond open other screens.
    LastCalculationEntry = 9,
    CommonInformation = 10,
    Affidavit = 12,
};

// The commands of the main screen's right-hand column.
enum class MainCommand {
    ClientFiles,
    FormsPrint,
    ClientInfo,
    Affidavit,
    Analysis,
    Split,
    Reverse,
    StartOver,
    Calculator,
    Guidelines,
    Find,
    Help,
    About,
    Exit,
};

class Navigator {
public:
    // ---- The main screen ----------------------------------------------------
    void AttachMainScreen(MainScreen* mainScreen) { mainScreen_ = mainScreen; }
    MainScreen& mainScreen() { return *mainScreen_; }
    // Shows the main screen in front and active.
    void ShowMainScreen();
    MainSection CurrentSection() const;
    void ShowSection(MainSection section);
    // A sections-list choice beyond the calculation's entries goes back to
    // the first entry (before another screen opens).
    void ResetSectionsBeyondCalculation();
    void FocusSectionsList();
    // Empties the input area (no section shown).
    void ClearInputArea();
    // A command's button, to place a window or pop-up list beside it.
    QWidget* Command(MainCommand command);
    // Presses a command as the user would (it does nothing while disabled).
    void RunCommand(MainCommand command);

    // ---- The windows, each created once -------------------------------------
    ProgramOverridesWindow& programOverrides();
    AdditionalCreditsWindow& additionalCredits();
    WageCalculatorWindow& wageCalculator();
    FilePanel& filePanel();
    AboutWindow& about();
    ContentListWindow& contentList();
    AffidavitWindow& affidavit();
    DocumentsDesk& documentsDesk();
    // The forms information screen lives while it is shown.
    FormsInformationWindow* formsInformation();
    void SetFormsInformation(FormsInformationWindow* window);
    // The windows made so far (none is made just to be hidden).
    FilePanel* filePanelIfMade();
    QWidget* affidavitIfMade();
    QWidget* additionalCreditsIfMade();
    // The main screen's command hover (its pop-up lists and bold captions).
    QPointer<QObject> commandHover;

private:
    MainScreen* mainScreen_ = nullptr;
    QPointer<ProgramOverridesWindow> programOverrides_;
    QPointer<AdditionalCreditsWindow> additionalCredits_;
    QPointer<WageCalculatorWindow> wageCalculator_;
    QPointer<FilePanel> filePanel_;
    QPointer<AboutWindow> about_;
    QPointer<ContentListWindow> contentList_;
    QPointer<AffidavitWindow> affidavit_;
    QPointer<FormsInformationWindow> formsInformation_;
    QPointer<DocumentsDesk> documentsDesk_;
};

}  // namespace qm::ui
