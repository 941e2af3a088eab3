// Carries out a UserAction on the running program with real input events:
// mouse clicks at the widget (list entries at their rectangles), keys sent to
// the widget that has the keyboard focus, wheel events and the clipboard.
// Each action first reaches its target as a user would: the window it lives
// in is brought to the front, its section chosen in the sections list, or
// its window opened with the main screen's button.
#pragma once

#include <QPointer>
#include <QString>

#include <map>
#include <string>

#include "support/user_action.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace qm::ui {
class MainScreen;
}

namespace qm::ui::testing {

class ActionPerformer {
public:
    explicit ActionPerformer(MainScreen& window);

    // False when the target could not be reached (a hidden window, a question
    // in the way): then only the way there was walked.
    bool Perform(const UserAction& action);
    bool PeriodQuestionOpen() const;
    // The field the last action's click left its field for; empty if none.
    const std::string& clickedField() const { return clickedField_; }

private:
    bool PerformOnMainScreen(const UserAction& action);
    bool PerformInSideWindow(const UserAction& action);

    // The main screen's inputs by accessible name (looked up once).
    QWidget* MainInput(const std::string& accessibleName);
    QWidget* InWindow(QWidget* window, const std::string& objectName) const;
    QListWidget* Sections() const;
    QListWidget* Periods() const;

    bool Activate(QWidget* window);
    bool ActivateMain();
    bool Reveal(QWidget* input);
    int SectionRowOf(QWidget* input) const;
    bool ClickSectionsRow(int row);
    bool ClickButton(QWidget* window, const char* objectName);
    QWidget* OpenSideWindow(const char* objectName, const char* openingButton);
    // A side window already shown, brought to the front; null when hidden.
    QWidget* ShownWindow(const char* objectName);
    QWidget* OpenProgramOverrides();
    QWidget* OpenFilePanel();

    void Enter(QLineEdit* field, const UserAction& action);
    void LeaveField(QLineEdit* field, Leave how, int number);
    void PickFrom(QComboBox* list, Pick how, int number);
    void AnswerPeriodQuestion(int how, int number);
    void PressKeyIn(QWidget* window, int key);

    MainScreen& main_;
    std::map<std::string, QPointer<QWidget>> mainInputs_;
    std::string clickedField_;
};

}  // namespace qm::ui::testing
