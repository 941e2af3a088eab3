// "QUILLMARK 2004 - MAIN SCREEN - BRACKWELL": the sections list, the input
// area, the column of commands and the support display.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>

#include "app/main_screen/main_screen_editing.h"
#include "ui/session/app_context.h"
#include "ui/session/case_controller.h"
#include "ui/session/navigator.h"
#include "ui/main_screen/main_screen_sections.h"
#include "app/session/session.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace qm::ui {

class AmountLineEdit;
class ChoiceList;
class PeriodList;

// Gives `window` the main screen's fixed place and size; the affidavit screen
// takes the main screen's place.
void PlaceAsMainScreen(QWidget* window);

class MainScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit MainScreen(AppContext& context, QWidget* parent = nullptr);
    ~MainScreen() override;

    AppContext& context() { return context_; }
    const MainScreenEditing& editing() const;

    // Shows every value of the case in the fields and its figures, with the
    // change reactions held back. The controller's valuesChanged calls it.
    void ShowCase();
    // Chooses an entry of the sections list, as a click on it would.
    void ShowSection(int entry);
    // Puts a panel (the file panel) into the input area in place of the
    // section shown.
    void ShowInInputArea(QWidget* panel);

    // Side windows of the calculation, opened from the sections and buttons.
    void OpenProgramOverrides();
    void OpenAdditionalCredits();
    void OpenWageCalculator();
    void OpenIpersCalculator(int party);  // 0 noncustodial, 1 custodial

    // The sections list takes the focus (leaving the field that had it).
    void FocusSectionsList();
    int currentSection() const;
    void ClearInputArea();
    QPushButton* CommandButton(MainCommand command) const;
    // Gives the focus to the shown input with this accessible name.
    void FocusInput(const QString& accessibleName);
    // Where sections are shown (the documents desk hides its lists over it).
    const QWidget* inputArea() const;
    // The sections list and the input area (the hover follows the mouse over them).
    std::vector<QWidget*> Panels() const;
    // Every command of the program asks this first, however it was invoked
    // (a click, a key, a screen reader's action, a call): while the income
    // period question is open the command does not run and the period list
    // takes the focus back. The input guard holds events off before that.
    bool RefusedForPeriodQuestion();

    // The parties summary message (also for the side windows' headings).
    void ShowPartiesSummary();
    // What the screen does when it becomes active again after another of the
    // program's windows: the sections list takes the focus and, with split
    // custody on, the split custody refresh runs.
    void BecameActiveAgain();

    bool periodQuestionOpen() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Esc that no input of the screen took: the screen closes (the exit
    // question). Enter that none took: back to the sections list.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildSectionsList();
    QWidget* BuildCommandColumn();
    void PlaceBeforeCommandsInTabOrder(QWidget* panel);
    QWidget* BuildStatusArea();
    QPushButton* AddCommand(QWidget* column, MainCommand command, const QString& caption, const char* objectName,
                            std::function<void()> action);
    void ConnectSections();
    void ConnectAmount(AmountLineEdit* field);
    void ConnectChoice(ChoiceList* list, ListId id);

    void OnSectionChosen(int entry);
    void OnAmountEntered(AmountLineEdit* field);
    void OnAmountLeft(AmountLineEdit* field);
    void OnChoiceLeft();
    void OnListChosen(ChoiceList* list, ListId id);
    void ShowDisplay(const MainDisplay& display);
    void FocusPensionField(Party party);
    void OnRestrictedListEntered();
    void OpenPeriodQuestion(AmountLineEdit* field);
    void ClosePeriodQuestion();
    void OnPeriodChosen(IncomePeriod period);
    void FocusPeriodList();
    void SetInputsEnabled(bool enabled);
    void ShowChildCareCounts();
    void UpdateSplitAndReverse();
    AmountLineEdit* AmountWidget(AmountFieldId id) const;
    // The name and other-income description fields keep Enter for themselves.
    bool KeepsEnter(const QWidget* widget) const;
    // Tab from the sections list: the first field of the section shown;
    // false when it shows none.
    bool FocusFirstFieldOfSection();
    // PageUp (-1) and PageDown (1) in the sections list.
    void StepSectionsByPage(int direction);

    // Start Over, Reverse and Split.
    void StartOverOnScreen();
    void ReverseOnScreen();
    void SplitOnScreen();

    AppContext& context_;
    CaseController& controller_;
    QListWidget* sections_ = nullptr;
    QStackedWidget* inputArea_ = nullptr;
    QWidget* commandColumn_ = nullptr;
    MainScreenSections fields_;
    PeriodList* periodList_ = nullptr;
    QPointer<QWidget> focusAfterQuestion_;
    std::map<MainCommand, QPushButton*> commands_;
    QPushButton* splitButton_ = nullptr;
    QPushButton* reverseButton_ = nullptr;
    QLabel* supportAmount_ = nullptr;
    QLabel* beyondGuidelines_ = nullptr;
    QLabel* payerLine_ = nullptr;
    QLabel* lawRulesNotice_ = nullptr;
    // While ShowCase places values, no change reaction runs.
    bool holdingReactions_ = false;
    // The row the sections list had when the mouse was pressed on it, so that
    // a click on the chosen entry chooses it again.
    int rowBeforeClick_ = -1;
    // Another window of the program had the focus since this screen was last
    // active (modal questions do not count).
    bool otherWindowWasActive_ = false;
};

}  // namespace qm::ui
