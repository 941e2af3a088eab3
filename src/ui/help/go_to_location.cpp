#include "ui/help/go_to_location.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>

#include "ui/affidavit/affidavit_window.h"
#include "ui/finance_calculator_window.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/main_window.h"
#include "ui/navigator.h"
#include "app/start_over.h"

namespace qm::ui {
namespace {

void ClickCommand(MainWindow& mainWindow, MainCommand command) { mainWindow.context().navigator.RunCommand(command); }

// The affidavit screen, the documents window and the credits window go
// first, and every section panel of the input area.
void HideScreensAndPanels(MainWindow& mainWindow, const ContentEntry* entry) {
    if (!entry || !KeepsMainScreenShown(*entry)) mainWindow.hide();
    Navigator& navigator = mainWindow.context().navigator;
    if (QWidget* affidavit = navigator.affidavitIfMade()) affidavit->hide();
    if (QWidget* documents = navigator.documentsDesk().documentsWindow()) documents->hide();
    if (QWidget* credits = navigator.additionalCreditsIfMade()) credits->hide();
    navigator.ClearInputArea();
}

void FocusNoncustodialField(MainWindow& mainWindow, std::string_view member) {
    if (!member.empty()) mainWindow.FocusInput(NoncustodialFieldName(member));
}

QWidget* ShowMainScreen(MainWindow& mainWindow) {
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
    return &mainWindow;
}

QList<QWidget*> VisibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip) {
            windows.push_back(window);
        }
    }
    return windows;
}

void ShowPlace(MainWindow& mainWindow, const ContentLocation& location) {
    switch (location.place) {
        case ContentPlace::MainScreen:
            ShowMainScreen(mainWindow);
            return;
        case ContentPlace::MainSection:
            ShowMainScreen(mainWindow);
            mainWindow.ShowSection(location.number);
            if (location.number == 8) mainWindow.OpenProgramOverrides();
            FocusNoncustodialField(mainWindow, location.focusField);
            return;
        case ContentPlace::AdditionalCredits:
            mainWindow.OpenAdditionalCredits();
            return;
        case ContentPlace::DocumentsWindow:
            ClickCommand(mainWindow, MainCommand::FormsPrint);
            return;
        case ContentPlace::AnalysisDocument:
            ClickCommand(mainWindow, MainCommand::FormsPrint);
            ClickCommand(mainWindow, MainCommand::Analysis);
            return;
        case ContentPlace::FinanceCalculator:
            OpenFinanceCalculator(mainWindow.context(), &mainWindow);
            return;
        case ContentPlace::StartOverCommand:
            ShowMainScreen(mainWindow);
            ClickCommand(mainWindow, MainCommand::StartOver);
            return;
        case ContentPlace::ReverseCommand:
            ShowMainScreen(mainWindow);
            ClickCommand(mainWindow, MainCommand::Reverse);
            return;
        case ContentPlace::SplitCommand:
            ShowMainScreen(mainWindow);
            ClickCommand(mainWindow, MainCommand::Split);
            return;
        case ContentPlace::FormsInfoRow:
            if (FormsInformationWindow* window = OpenFormsInformation(mainWindow)) window->ChooseRow(location.number);
            return;
        case ContentPlace::AffidavitSection:
            ShowAffidavitScreen(mainWindow).OpenAt(location.number);
            return;
    }
}

}  // namespace

QString NoncustodialFieldName(std::string_view member) {
    struct Field {
        std::string_view member;
        const char* accessibleName;
    };
    static constexpr Field kFields[] = {
        {"name", "Non Custodial Parent Name"},
        {"wageIncome", "Wage Income noncustodial"},
        {"selfEmploymentIncome", "Self Employment noncustodial"},
        {"mandatoryPension", "Mandatory Pension noncustodial"},
        {"medicalInsurance", "Medical Insurance noncustodial"},
        {"unreimbursedMedical", "Unreimbursed Medical Paid ($300 maximum per year) noncustodial"},
        {"priorSpousalSupport", "Spousal Support, Prior Order noncustodial"},
    };
    for (const Field& field : kFields) {
        if (field.member == member) return QString::fromLatin1(field.accessibleName);
    }
    return {};
}

QWidget* GoToLocation(MainWindow& mainWindow, const ContentEntry* entry) {
    HideScreensAndPanels(mainWindow, entry);
    const QList<QWidget*> before = VisibleWindows();
    if (entry) {
        ShowPlace(mainWindow, entry->location);
    } else {
        ShowMainScreen(mainWindow);
    }
    const QList<QWidget*> after = VisibleWindows();
    // The window the place opened; the main screen when it opened none.
    for (QWidget* window : after) {
        if (!before.contains(window) && window != &mainWindow) return window;
    }
    // A screen that is not there yet leaves the user at least the main screen.
    if (after.isEmpty() || !mainWindow.isVisible()) {
        const bool anyOther = std::any_of(after.begin(), after.end(),
                                          [&](QWidget* w) { return w != &mainWindow; });
        if (!anyOther) return ShowMainScreen(mainWindow);
        return after.front();
    }
    return &mainWindow;
}

}  // namespace qm::ui
