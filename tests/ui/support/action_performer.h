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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/user_action.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace qm::ui {
class AmountLineEdit;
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

    // What the last SwitchWhileTyping typed: the field and its text as the
    // user turned to the other window.
    struct TypedEntry {
        QPointer<AmountLineEdit> field;
        QString shown;
    };
    const std::optional<TypedEntry>& typedEntry() const { return typedEntry_; }
    // The texts of the forms information or affidavit panel (by object name)
    // after the last edit there, and once the window was left and the same
    // section shown again from the case.
    using PanelTexts = std::vector<std::pair<QString, QString>>;
    struct PanelSnapshots {
        PanelTexts edited;
        PanelTexts again;
    };
    const std::optional<PanelSnapshots>& panelSnapshots() const { return panelSnapshots_; }

private:
    bool PerformOnMainScreen(const UserAction& action);
    bool PerformInSideWindow(const UserAction& action);
    bool PerformAcrossWindows(const UserAction& action);
    bool SwitchWhileTyping(const UserAction& action);
    bool RuleAfterList(const UserAction& action);
    // Opens the forms information (true) or the affidavit window at a
    // section row; the panel shown, or null.
    QWidget* OpenDocumentsWindowAt(bool forms, int row);
    bool EditInDocumentsWindow(const UserAction& action, bool forms);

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
    std::optional<TypedEntry> typedEntry_;
    std::optional<PanelSnapshots> panelSnapshots_;
};

}  // namespace qm::ui::testing
