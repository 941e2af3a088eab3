/*
 * Forwards the Navigator's section and command requests to the attached main screen, so
 * AttachMainScreen must come before any of them. Each window accessor keeps its window in a
 * QPointer. OneOf makes the window through the given factory whenever that pointer is null,
 * including after the window is destroyed, and returns a reference to it. The IfMade accessors
 * read the pointers without making anything.
 */
#include "ui/session/navigator.h"

#include <QPushButton>

#include "ui/side_windows/additional_credits_window.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/documents/documents_desk.h"
#include "ui/file_panel/file_panel.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/help/about_window.h"
#include "ui/help/content_list_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/side_windows/program_overrides_window.h"
#include "ui/calculators/wage_calculator_window.h"

namespace qm::ui {
namespace {

// make runs only while slot is null; it must return a live window, since *slot is dereferenced
// right after.
template <typename Window, typename Make>
Window& OneOf(QPointer<Window>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

}  // namespace

void Navigator::ShowMainScreen() {
    mainScreen_->show();
    mainScreen_->raise();
    mainScreen_->activateWindow();
}

// The main screen's row index is cast as it stands, so a row with no enum entry, such as 11,
// passes through unchanged.
MainSection Navigator::CurrentSection() const { return static_cast<MainSection>(mainScreen_->currentSection()); }

void Navigator::ShowSection(MainSection section) { mainScreen_->ShowSection(static_cast<int>(section)); }

void Navigator::ResetSectionsBeyondCalculation() {
    // Example: CommonInformation (10) or Affidavit (12) goes back to Welcome; rows up to 9 stay
    // where they are.
    if (CurrentSection() > MainSection::LastCalculationEntry) ShowSection(MainSection::Welcome);
}

void Navigator::FocusSectionsList() { mainScreen_->FocusSectionsList(); }

void Navigator::ClearInputArea() { mainScreen_->ClearInputArea(); }

QWidget* Navigator::Command(MainCommand command) { return mainScreen_->CommandButton(command); }

void Navigator::RunCommand(MainCommand command) {
    QPushButton* button = mainScreen_->CommandButton(command);
    // A null or disabled button does nothing; click() emits clicked as a user press would.
    if (button && button->isEnabled()) button->click();
}

ProgramOverridesWindow& Navigator::programOverrides() {
    return OneOf(programOverrides_, [this] { return new ProgramOverridesWindow(*mainScreen_); });
}

AdditionalCreditsWindow& Navigator::additionalCredits() {
    return OneOf(additionalCredits_, [this] { return new AdditionalCreditsWindow(*mainScreen_); });
}

WageCalculatorWindow& Navigator::wageCalculator() {
    return OneOf(wageCalculator_, [this] { return new WageCalculatorWindow(*mainScreen_); });
}

FilePanel& Navigator::filePanel() {
    return OneOf(filePanel_, [this] { return new FilePanel(*mainScreen_); });
}

AboutWindow& Navigator::about() {
    return OneOf(about_, [this] { return new AboutWindow(*mainScreen_); });
}

ContentListWindow& Navigator::contentList() {
    return OneOf(contentList_, [this] { return new ContentListWindow(*mainScreen_); });
}

AffidavitWindow& Navigator::affidavit() {
    // Made by MakeAffidavitScreen rather than by new.
    return OneOf(affidavit_, [this] { return MakeAffidavitScreen(*mainScreen_); });
}

// Never created here; it returns what SetFormsInformation stored, and null once that window is
// gone.
FormsInformationWindow* Navigator::formsInformation() { return formsInformation_.data(); }

void Navigator::SetFormsInformation(FormsInformationWindow* window) { formsInformation_ = window; }

FilePanel* Navigator::filePanelIfMade() { return filePanel_.data(); }

QWidget* Navigator::affidavitIfMade() { return affidavit_.data(); }

QWidget* Navigator::additionalCreditsIfMade() { return additionalCredits_.data(); }

DocumentsDesk& Navigator::documentsDesk() {
    return OneOf(documentsDesk_, [this] { return new DocumentsDesk(*mainScreen_); });
}

}  // namespace qm::ui
