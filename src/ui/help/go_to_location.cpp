/*
 * Carries out "Go To Location". It hides the screens and panels the list leads away from, shows
 * the entry's place by its ContentPlace, and finds the window the user landed on by comparing the
 * visible top-level windows before and after. A place either shows the main screen itself, runs a
 * main-screen command through the navigator, or opens a side window. NoncustodialFieldName turns a
 * ParentInputs member name into the accessible name the main screen gives that input, so that
 * FocusInput can find the field.
 */
#include "ui/help/go_to_location.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>

#include "ui/affidavit/affidavit_window.h"
#include "ui/calculators/finance_calculator_window.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/documents/documents_desk.h"
#include "ui/documents/viewing_and_printing_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/session/navigator.h"
#include "app/main_screen/start_over.h"

namespace qm::ui {
namespace {

void ClickCommand(MainScreen& mainScreen, MainCommand command) { mainScreen.context().navigator.RunCommand(command); }

// The affidavit screen, the documents window and the credits window go
// first, and every section panel of the input area.
void HideScreensAndPanels(MainScreen& mainScreen, const ContentEntry* entry) {
    // A null entry also hides the main screen; GoToLocation shows it again afterwards.
    if (!entry || !KeepsMainScreenShown(*entry)) mainScreen.hide();
    Navigator& navigator = mainScreen.context().navigator;
    if (QWidget* affidavit = navigator.affidavitIfMade()) affidavit->hide();
    if (QWidget* documents = navigator.documentsDesk().documentsWindow()) documents->hide();
    if (QWidget* credits = navigator.additionalCreditsIfMade()) credits->hide();
    navigator.ClearInputArea();
}

void FocusNoncustodialField(MainScreen& mainScreen, std::string_view member) {
    // An empty member means the place has no field to focus.
    if (!member.empty()) mainScreen.FocusInput(NoncustodialFieldName(member));
}

QWidget* ShowMainScreen(MainScreen& mainScreen) {
    mainScreen.show();
    mainScreen.raise();
    mainScreen.activateWindow();
    return &mainScreen;
}

QList<QWidget*> VisibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Popups and tooltips are left out, so an open menu or tooltip is never taken for the
        // window reached.
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip) {
            windows.push_back(window);
        }
    }
    return windows;
}

void ShowPlace(MainScreen& mainScreen, const ContentLocation& location) {
    switch (location.place) {
        case ContentPlace::MainScreen:
            ShowMainScreen(mainScreen);
            return;
        case ContentPlace::MainSection:
            ShowMainScreen(mainScreen);
            mainScreen.ShowSection(location.number);
            // For section 8 the Program Overrides window opens as well.
            if (location.number == 8) mainScreen.OpenProgramOverrides();
            FocusNoncustodialField(mainScreen, location.focusField);
            return;
        case ContentPlace::AdditionalCredits:
            mainScreen.OpenAdditionalCredits();
            return;
        case ContentPlace::DocumentsWindow:
            // The same command as the main screen's forms and print button, so the documents
            // window opens the way it does from there.
            ClickCommand(mainScreen, MainCommand::FormsPrint);
            return;
        case ContentPlace::AnalysisDocument:
            // The documents window's own ANALYSIS, which leaves the petitioner as it is.
            ClickCommand(mainScreen, MainCommand::FormsPrint);
            // When the command made no documents window, ANALYSIS is not pressed.
            if (ViewingAndPrintingWindow* documents = mainScreen.context().navigator.documentsDesk().documentsWindow()) {
                documents->PressAnalysis();
            }
            return;
        case ContentPlace::FinanceCalculator:
            OpenFinanceCalculator(mainScreen.context(), &mainScreen);
            return;
        case ContentPlace::StartOverCommand:
            ShowMainScreen(mainScreen);
            ClickCommand(mainScreen, MainCommand::StartOver);
            return;
        case ContentPlace::ReverseCommand:
            ShowMainScreen(mainScreen);
            ClickCommand(mainScreen, MainCommand::Reverse);
            return;
        case ContentPlace::SplitCommand:
            ShowMainScreen(mainScreen);
            ClickCommand(mainScreen, MainCommand::Split);
            return;
        case ContentPlace::FormsInfoRow:
            // The row is chosen only when the forms information window opened.
            if (FormsInformationWindow* window = OpenFormsInformation(mainScreen)) window->ChooseRow(location.number);
            return;
        case ContentPlace::AffidavitSection:
            ShowAffidavitScreen(mainScreen).OpenAt(location.number);
            return;
    }
}

}  // namespace

QString NoncustodialFieldName(std::string_view member) {
    struct Field {
        std::string_view member;
        const char* accessibleName;
    };
    // A linear lookup over seven pairs; the names must match the main screen's accessible names
    // character for character.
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
    // An unknown member gives an empty name.
    return {};
}

QWidget* GoToLocation(MainScreen& mainScreen, const ContentEntry* entry) {
    HideScreensAndPanels(mainScreen, entry);
    // Taken after the hiding, so any window the place opens shows up as new.
    const QList<QWidget*> before = VisibleWindows();
    if (entry) {
        ShowPlace(mainScreen, entry->location);
    } else {
        ShowMainScreen(mainScreen);
    }
    const QList<QWidget*> after = VisibleWindows();
    // The window the place opened; the main screen when it opened none.
    for (QWidget* window : after) {
        // When several windows are new, the first in QApplication's top-level order wins.
        if (!before.contains(window) && window != &mainScreen) return window;
    }
    // A place that opened no window while the main screen was hidden leaves
    // the user at least the main screen.
    if (after.isEmpty() || !mainScreen.isVisible()) {
        // Example: the entry hid the main screen and its place opened nothing, so after is empty
        // and the main screen is shown and returned. When other windows were already visible, the
        // first of them is returned instead.
        const bool anyOther = std::any_of(after.begin(), after.end(),
                                          [&](QWidget* w) { return w != &mainScreen; });
        if (!anyOther) return ShowMainScreen(mainScreen);
        return after.front();
    }
    // The main screen is visible and no new window opened.
    return &mainScreen;
}

}  // namespace qm::ui
