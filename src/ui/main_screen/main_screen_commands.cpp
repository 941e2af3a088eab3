// The main screen's right-hand column of commands: each button opens its
// window or runs its workflow. Start Over, Reverse and Split change the whole
// case on screen: the controller runs each, the screen then puts its sections
// list where the command leaves the user.
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/affidavit/affidavit_window.h"
#include "ui/documents/documents_desk.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/help/about_window.h"
#include "ui/help/content_list_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/main_screen_help.h"
#include "ui/side_windows/side_windows.h"
#include "ui/session/twips.h"
#include "app/main_screen/start_over.h"

namespace qm::ui {

// The button is stored under its command in commands_, where a second button for the same command
// would replace the first. Its accessible name joins a two-line caption into one, so "CLIENT
// FILES\nOpen and Save Files" is read as "CLIENT FILES Open and Save Files". The column must
// already have a layout. A click runs the action only when RefusedForPeriodQuestion returns false,
// so every button is held off the same way while the income period question is open.
QPushButton* MainScreen::AddCommand(QWidget* column, MainCommand command, const QString& caption,
                                    const char* objectName, std::function<void()> action) {
    auto* button = new QPushButton(caption, column);
    commands_[command] = button;
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString(caption).replace('\n', ' '));
    column->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        if (!RefusedForPeriodQuestion()) action();
    });
    return button;
}

// The buttons stack top to bottom in the order they are added here. The closing stretch keeps them
// packed at the top of the column, and the width is fixed at 1600 twips converted to pixels for
// this window.
QWidget* MainScreen::BuildCommandColumn() {
    auto* column = new QWidget(this);
    commandColumn_ = column;
    column->setObjectName(QStringLiteral("commandColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QPushButton* clientFiles = AddCommand(column, MainCommand::ClientFiles, QStringLiteral("CLIENT FILES\nOpen and Save Files"),
                                          "clientFilesButton", [this] { ShowFilePanelFor(*this); });
    // Only the Client Files button gets the smaller 7-point font, because its caption runs to two
    // lines.
    QFont smaller = clientFiles->font();
    smaller.setPointSizeF(7);
    clientFiles->setFont(smaller);
    AddCommand(column, MainCommand::FormsPrint, QStringLiteral("FORMS-PRINT"), "formsPrintButton",
               [this] { DocumentsDeskOf(*this).FormsPrint(); });
    AddCommand(column, MainCommand::ClientInfo, QStringLiteral("Client Info"), "clientInfoButton",
               [this] { OpenFormsInformation(*this); });
    AddCommand(column, MainCommand::Affidavit, QStringLiteral("Affidavit"), "affidavitButton",
               [this] { ShowAffidavitScreen(*this); });
    AddCommand(column, MainCommand::Analysis, QStringLiteral("Analysis"), "analysisButton",
               [this] { DocumentsDeskOf(*this).Analysis(); });
    splitButton_ = AddCommand(column, MainCommand::Split, QStringLiteral("Split"), "splitButton", [this] { SplitOnScreen(); });
    reverseButton_ = AddCommand(column, MainCommand::Reverse, QStringLiteral("Reverse"), "reverseButton",
                                [this] { ReverseOnScreen(); });
    AddCommand(column, MainCommand::StartOver, QStringLiteral("Start Over"), "startOverButton",
               [this] { StartOverOnScreen(); });
    // Pointing at "Calculator" shows its list (Down does from the keyboard);
    // the button itself does nothing.
    AddCommand(column, MainCommand::Calculator, QStringLiteral("Calculator"), "calculatorButton", [] {});
    AddCommand(column, MainCommand::Guidelines, QStringLiteral("Guidelines"), "guidelinesButton",
               [this] { DocumentsDeskOf(*this).Guidelines(); });
    AddCommand(column, MainCommand::Find, QStringLiteral("Find"), "findButton", [this] { OpenContentList(*this); });
    AddCommand(column, MainCommand::Help, QStringLiteral("HELP"), "helpButton", [this] { RunHelpOverview(*this); });
    AddCommand(column, MainCommand::About, QStringLiteral("About"), "aboutButton", [this] { ShowAbout(*this); });
    AddCommand(column, MainCommand::Exit, QStringLiteral("EXIT"), "exitButton", [this] { close(); });
    layout->addStretch(1);
    column->setFixedWidth(TwipsToPixels(1600, this));
    return column;
}

// Gives nullptr for a command that no button was added for.
QPushButton* MainScreen::CommandButton(MainCommand command) const {
    const auto found = commands_.find(command);
    return found == commands_.end() ? nullptr : found->second;
}

// EXIT and the window's close box: the exit question decides.
void MainScreen::closeEvent(QCloseEvent* event) { event->setAccepted(ConfirmExitFromMainScreen(*this)); }

void MainScreen::StartOverOnScreen() {
    // Only a Start Over the controller carried out moves the sections list back to its first
    // entry.
    if (controller_.StartOver()) ShowSection(0);
}

void MainScreen::ReverseOnScreen() {
    // The row is read before the controller runs, so the screen can go back to where the user was.
    const int section = sections_->currentRow();
    if (!controller_.Reverse()) return;
    // With split custody on, the screen is left as the controller put it.
    if (context_.session.caseRecord.split.isOn()) return;
    ShowPartiesSummary();
    // Back at the section the user was in; the entries that open other
    // windows are not opened again.
    if (section == 8 || section >= 10) {
        // With the list's signals blocked, the row is only marked and the section's reaction does
        // not run.
        const QSignalBlocker blocker(sections_);
        sections_->setCurrentRow(section);
    } else {
        ShowSection(section);
    }
}

// Only a newly started split sends the list to its first entry. Any outcome except a refusal for
// visitation gives the sections list the focus, while a refusal leaves the focus where it was.
void MainScreen::SplitOnScreen() {
    const CaseController::SplitChange change = controller_.ToggleSplitCustody();
    if (change == CaseController::SplitChange::Started) ShowSection(0);
    if (change != CaseController::SplitChange::RefusedForVisitation) sections_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qm::ui
