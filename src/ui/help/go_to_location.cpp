#include "ui/help/go_to_location.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>

#include "ui/affidavit/affidavit_window.h"
#include "ui/finance_calculator_window.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/main_window.h"

namespace qm::ui {
namespace {

// Captions of the windows "Go To Location" puts away first.
const char* const kScreensHiddenFirst[] = {
    "QUILLMARK 2004 - AFFIDAVIT PROGRAM - BRACKWELL",
    "QUILLMARK 2004 - VIEWING AND PRINTING",
    "Additional Tax Credits & Surcharges",
};

void ClickCommand(MainWindow& mainWindow, const char* objectName) {
    if (auto* button = mainWindow.findChild<QPushButton*>(QString::fromLatin1(objectName))) {
        if (button->isEnabled()) button->click();
    }
}

void HideScreensAndPanels(MainWindow& mainWindow, const ContentEntry* entry) {
    if (!entry || !KeepsMainScreenShown(*entry)) mainWindow.hide();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const char* caption : kScreensHiddenFirst) {
            if (window->windowTitle() == QLatin1String(caption)) window->hide();
        }
    }
    // Every section panel of the input area goes; the first page is empty.
    if (auto* inputArea = mainWindow.findChild<QStackedWidget*>(QStringLiteral("inputArea"))) {
        inputArea->setCurrentIndex(0);
    }
}

void FocusNoncustodialField(MainWindow& mainWindow, std::string_view member) {
    if (member.empty()) return;
    const QString name = NoncustodialFieldName(member);
    for (QWidget* field : mainWindow.findChildren<QWidget*>()) {
        if (field->accessibleName() == name && field->isVisible()) {
            field->setFocus();
            return;
        }
    }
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
            ClickCommand(mainWindow, "formsPrintButton");
            return;
        case ContentPlace::AnalysisDocument:
            ClickCommand(mainWindow, "formsPrintButton");
            ClickCommand(mainWindow, "analysisButton");
            return;
        case ContentPlace::FinanceCalculator:
            OpenFinanceCalculator(mainWindow.context(), &mainWindow);
            return;
        case ContentPlace::StartOverCommand:
            ShowMainScreen(mainWindow);
            ClickCommand(mainWindow, "startOverButton");
            return;
        case ContentPlace::ReverseCommand:
            ShowMainScreen(mainWindow);
            ClickCommand(mainWindow, "reverseButton");
            return;
        case ContentPlace::SplitCommand:
            ShowMainScreen(mainWindow);
            ClickCommand(mainWindow, "splitButton");
            return;
        case ContentPlace::FormsInfoRow:
            ContentLocationOpeners().formsInfoRow(mainWindow, location.number);
            return;
        case ContentPlace::AffidavitSection:
            ContentLocationOpeners().affidavitSection(mainWindow, location.number);
            return;
    }
}

}  // namespace

LocationOpeners& ContentLocationOpeners() {
    static LocationOpeners openers{
        [](MainWindow& mainWindow, int row) {
            if (FormsInformationWindow* window = OpenFormsInformation(mainWindow)) window->ChooseRow(row);
        },
        [](MainWindow& mainWindow, int section) { ShowAffidavitScreen(mainWindow).OpenAt(section); },
    };
    return openers;
}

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
