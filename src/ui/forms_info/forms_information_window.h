// "Quillmark 2004  -  Information For Forms and Documents": the section list
// at the left and, on the right, the labels and fields of the chosen section,
// built afresh from the section's table each time another section is chosen.
// Every field writes its value into the case's forms information when it
// loses the focus.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

#include "app/forms_info/forms_info_commands.h"
#include "app/forms_info/forms_info_sections.h"
#include "ui/session/app_context.h"
#include "ui/forms_info/list_of_lawyers_window.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace qm::ui {

class MainScreen;

class FormsInformationWindow : public QWidget {
    Q_OBJECT
public:
    FormsInformationWindow(AppContext& context, QWidget* mainScreen);

    // Chooses a row of the section list, as a click on it would.
    void ChooseRow(int row);
    int currentRow() const { return currentRow_; }
    FormsPanel shownPanel() const { return shownPanel_; }
    // The lawyer list opened by "List of Lawyers", while it is open.
    ListOfLawyersWindow* lawyerList() const { return lawyerList_; }

public slots:
    // "Return", Esc and the close box: the main screen comes back.
    void Leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReturnToMainScreen();
    void BuildPanel(FormsPanel panel);
    void RemovePanel();
    void BuildLabels();
    void BuildTextFields();
    void BuildDropDowns();
    void BuildCheckBoxes();
    void BuildButtons();
    void BuildListBoxes();
    void OrderTabs();

    // Writes a field of the panel into the forms information.
    void WriteBack(QWidget* field);
    void WriteEveryField();
    // The single-line fields show the case's values again.
    void ShowFieldsFromCase();
    void RolesDropDownLeft(int number);
    void RunCommand(FormsCommand command);
    void OpenLawyerList();

    QualifiedDependentChild ChildEntry() const;
    void ShowChildEntry(const QualifiedDependentChild& entry);
    void ShowChildren();

    QWidget* PanelWidget(const char* kind, int number) const;

    AppContext& context_;
    QWidget* mainScreen_;
    QListWidget* sections_ = nullptr;
    QPushButton* return_ = nullptr;
    QWidget* panel_ = nullptr;
    int currentRow_ = -1;
    FormsPanel shownPanel_ = FormsPanel::Empty;
    // The number of the entry field that last lost the focus or was clicked.
    int lastFieldNumber_ = 0;
    FormsPanelLayout layout_;
    std::map<QWidget*, const PanelTextField*> boundFields_;
    RolesShown roles_;
    QPointer<ListOfLawyersWindow> lawyerList_;
    bool leaving_ = false;
    // A field is being written into the case.
    bool writingBack_ = false;
};

// The main screen's "Client Info" (and its "COMMON INFORMATION" entry): a
// main-screen section beyond the calculation's goes back to the first, the
// main screen is hidden and the window opens at its first row (or the one
// already open comes back).
FormsInformationWindow* OpenFormsInformation(MainScreen& mainScreen);

}  // namespace qm::ui
