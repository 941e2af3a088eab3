/*
 * Builds the main screen from three columns above a status area: a sections list, a stacked input
 * area holding the section pages, and command buttons. It routes the user's edits to the case
 * controller. Controller signals come back through ShowCase and ShowDisplay, which rewrite the
 * inputs from the session's case record while holdingReactions_ is set, so the rewriting is not
 * taken as new input. A period question about an amount is opened, answered and closed here. While
 * the controller reports it open, the commands, the sections list and leaving the period list all
 * send the focus back to that list.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "app/parties_summary.h"
#include "case/split_custody_settlement.h"
#include "ui/amount_line_edit.h"
#include "ui/main_screen/choice_list.h"
#include "ui/main_screen/clickable_label.h"
#include "ui/main_screen/period_list.h"
#include "ui/guards/period_question_guard.h"
#include "ui/twips.h"
#include "app/session.h"
#include "app/start_over.h"

namespace qm::ui {
namespace {

// Window placement and sizes in twips, converted to pixels by PlaceFixed and TwipsToPixels.
constexpr int kLeftTwips = 30;
constexpr int kTopTwips = 0;
constexpr int kWidthTwips = 9780;
constexpr int kHeightTwips = 7230;
constexpr int kSectionsWidthTwips = 3050;

// One entry per row of the sections list; the empty strings are blank rows separating the three
// groups.
const char* const kSectionEntries[] = {
    "CHILD SUPPORT INFORMATION",
    "- Parent Names",
    "- Income",
    "- Other Income",
    "- Qualified Additional Dependents",
    "- Tax Information",
    "- Other Deductions",
    "- Number of Children for Support",
    "- Calculation Overrides",
    "",
    "COMMON INFORMATION",
    "",
    "AFFIDAVIT OF FINANCIAL STATUS",
};

// Rows of kSectionEntries that do something when chosen; rows 9 and 11 are the blank lines and
// have no name.
enum SectionEntry {
    kWelcomeEntry = 0,
    kParentNamesEntry = 1,
    kIncomeEntry = 2,
    kOtherIncomeEntry = 3,
    kDependentsEntry = 4,
    kTaxInformationEntry = 5,
    kOtherDeductionsEntry = 6,
    kSupportChildrenEntry = 7,
    kOverridesEntry = 8,
    kCommonInformationEntry = 10,
    kAffidavitEntry = 12,
};

constexpr const char* kSupportAmountHelp =
    "The Monthly Child Support Amount is displayed here.  Each time you change information that "
    "could affect the level of support, the program automatically recalculates and quickly "
    "displays the new Monthly Support Amount.  In this way you can see how changes affect the "
    "amount of Child Support";

constexpr const char* kSplitRestrictionMessage =
    "Unable to change when calculating split custody.\n\n"
    "Click on the UNSPLIT button to your right to end split custody calculations.";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The keys the sections list still handles; eventFilter drops every other key.
bool IsNavigationKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      controller_(context.controller) {
    context.navigator.AttachMainScreen(this);
    setWindowTitle(QStringLiteral("QUILLMARK 2004 - MAIN SCREEN - BRACKWELL"));
    setObjectName(QStringLiteral("mainScreen"));
    // The window has the fixed size of the original screen; its texts keep
    // the original's small type so that every section fits.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(4, 4, 4, 2);
    rows->setSpacing(2);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4);
    // Build order matters: sections_, the pages in fields_, the command buttons and the status
    // labels must all exist before ConnectSections and ShowCase use them, and sections_ must exist
    // before the guard below takes its viewport.
    columns->addWidget(BuildSectionsList());
    inputArea_ = new QStackedWidget(central);
    inputArea_->setObjectName(QStringLiteral("inputArea"));
    inputArea_->setFrameShape(QFrame::StyledPanel);
    // The pages are built with the stacked widget as parent and then added in the order of
    // pages(), so the empty page is its first page.
    fields_ = BuildMainScreenSections(inputArea_);
    for (QWidget* page : fields_.pages()) inputArea_->addWidget(page);
    columns->addWidget(inputArea_, 1);
    columns->addWidget(BuildCommandColumn());
    rows->addLayout(columns, 1);
    rows->addWidget(BuildStatusArea());
    setCentralWidget(central);

    // A child of the central widget, hidden until OpenPeriodQuestion moves it beside an amount
    // field in central-widget coordinates.
    periodList_ = new PeriodList(central);
    periodList_->hide();
    connect(periodList_, &PeriodList::chosen, this, &MainWindow::OnPeriodChosen);
    connect(periodList_, &PeriodList::leftWithoutChoice, this, [this] {
        // The focus is taken back on the next turn of the event loop, after the focus change that
        // sent the signal has finished, and only if the question is still open by then.
        QTimer::singleShot(0, this, [this] {
            if (periodQuestionOpen()) FocusPeriodList();
        });
    });
    // The question holds every other input of the program until answered.
    new PeriodQuestionGuard(
        periodList_, sections_->viewport(), [this] { return periodQuestionOpen(); },
        [this] {
            activateWindow();
            FocusPeriodList();
        },
        this);

    connect(&controller_, &CaseController::displayChanged, this, &MainWindow::ShowDisplay);
    connect(&controller_, &CaseController::valuesChanged, this, &MainWindow::ShowCase);
    connect(&controller_, &CaseController::pensionFieldWanted, this, &MainWindow::FocusPensionField);

    ConnectSections();
    // Modeless windows of the program (and the other screens) count for
    // "becoming active again"; modal questions do not.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        // Only a focus window other than this one that is non-modal sets the flag; a null focus
        // window leaves the flag as it is.
        if (window && window != windowHandle() && window->modality() == Qt::NonModal) {
            otherWindowWasActive_ = true;
        }
    });

    PlaceFixed(this, kLeftTwips, kTopTwips, kWidthTwips, kHeightTwips);
    // Every input is filled from the case before the welcome entry is shown.
    ShowCase();
    OnSectionChosen(kWelcomeEntry);
}

QWidget* MainWindow::BuildSectionsList() {
    sections_ = new QListWidget(this);
    sections_->setObjectName(QStringLiteral("sectionsList"));
    sections_->setAccessibleName(QStringLiteral("Sections"));
    for (const char* entry : kSectionEntries) sections_->addItem(QString::fromUtf8(entry));
    sections_->setCurrentRow(0);
    sections_->setFixedWidth(TwipsToPixels(kSectionsWidthTwips, this));
    sections_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sections_->setTextElideMode(Qt::ElideRight);
    sections_->installEventFilter(this);
    sections_->viewport()->installEventFilter(this);
    // Row changes made while holdingReactions_ is set do not choose a section.
    connect(sections_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!holdingReactions_) OnSectionChosen(row);
    });
    // rowBeforeClick_ is recorded by eventFilter on the mouse press, before the click changes the
    // row. A click on a different row has already been handled through currentRowChanged, so this
    // handler acts only on a repeated click.
    connect(sections_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click on the entry already chosen chooses it again (reopens its window).
        const int row = sections_->row(item);
        if (row == rowBeforeClick_) OnSectionChosen(row);
    });
    return sections_;
}

// Registers the button under `command` in commands_ for CommandButton() and adds it to the
// column's layout, so the column must already have a layout. The accessible name turns line breaks
// into spaces, e.g. "CLIENT FILES\nOpen and Save Files" becomes "CLIENT FILES Open and Save
// Files".
QPushButton* MainWindow::AddCommand(QWidget* column, MainCommand command, const QString& caption,
                                    const char* objectName, void (MainWindow::*slot)()) {
    auto* button = new QPushButton(caption, column);
    commands_[command] = button;
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString(caption).replace('\n', ' '));
    column->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, slot] {
        // While a period question waits, every command only gives the list
        // the focus back.
        if (periodQuestionOpen()) {
            FocusPeriodList();
            return;
        }
        (this->*slot)();
    });
    return button;
}

QWidget* MainWindow::BuildCommandColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("commandColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The client files button has a two-line caption and gets a 7-point font instead of the
    // window's 8.
    QPushButton* clientFiles = AddCommand(column, MainCommand::ClientFiles, QStringLiteral("CLIENT FILES\nOpen and Save Files"), "clientFilesButton", &MainWindow::onClientFiles);
    QFont smaller = clientFiles->font();
    smaller.setPointSizeF(7);
    clientFiles->setFont(smaller);
    AddCommand(column, MainCommand::FormsPrint, QStringLiteral("FORMS-PRINT"), "formsPrintButton", &MainWindow::onFormsPrint);
    AddCommand(column, MainCommand::ClientInfo, QStringLiteral("Client Info"), "clientInfoButton", &MainWindow::onClientInfo);
    AddCommand(column, MainCommand::Affidavit, QStringLiteral("Affidavit"), "affidavitButton", &MainWindow::onAffidavit);
    AddCommand(column, MainCommand::Analysis, QStringLiteral("Analysis"), "analysisButton", &MainWindow::onAnalysis);
    // Split and Reverse are kept, since UpdateSplitAndReverse enables them and ShowDisplay
    // retitles the split button.
    splitButton_ = AddCommand(column, MainCommand::Split, QStringLiteral("Split"), "splitButton", &MainWindow::onSplit);
    reverseButton_ = AddCommand(column, MainCommand::Reverse, QStringLiteral("Reverse"), "reverseButton", &MainWindow::onReverse);
    AddCommand(column, MainCommand::StartOver, QStringLiteral("Start Over"), "startOverButton", &MainWindow::onStartOver);
    AddCommand(column, MainCommand::Calculator, QStringLiteral("Calculator"), "calculatorButton", &MainWindow::onCalculator);
    AddCommand(column, MainCommand::Guidelines, QStringLiteral("Guidelines"), "guidelinesButton", &MainWindow::onGuidelines);
    AddCommand(column, MainCommand::Find, QStringLiteral("Find"), "findButton", &MainWindow::onFind);
    AddCommand(column, MainCommand::Help, QStringLiteral("HELP"), "helpButton", &MainWindow::onHelp);
    AddCommand(column, MainCommand::About, QStringLiteral("About"), "aboutButton", &MainWindow::onAbout);
    AddCommand(column, MainCommand::Exit, QStringLiteral("EXIT"), "exitButton", &MainWindow::onExit);
    layout->addStretch(1);
    column->setFixedWidth(TwipsToPixels(1600, this));
    return column;
}

QWidget* MainWindow::BuildStatusArea() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("statusArea"));
    auto* layout = new QGridLayout(area);
    // The left margin is the sections list's width plus the 4-pixel column spacing, so the status
    // lines start under the input area.
    layout->setContentsMargins(TwipsToPixels(kSectionsWidthTwips, this) + 4, 0, 0, 0);
    layout->setVerticalSpacing(0);
    auto* caption = new ClickableLabel(QStringLiteral("Monthly Support Amount"), area);
    caption->setObjectName(QStringLiteral("supportAmountCaption"));
    auto* amount = new ClickableLabel(QString(), area);
    supportAmount_ = amount;
    supportAmount_->setObjectName(QStringLiteral("supportAmount"));
    supportAmount_->setAccessibleDescription(QStringLiteral("Monthly Support Amount"));
    QFont large = supportAmount_->font();
    large.setBold(true);
    // One and a half times the window's size: 8 points become 12.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    supportAmount_->setFont(large);
    supportAmount_->setMinimumWidth(TwipsToPixels(2000, this));
    // The caption and the figure both show the same help message when clicked.
    for (ClickableLabel* label : {caption, amount}) {
        connect(label, &ClickableLabel::clicked, this,
                [this] { context_.dialogs.ShowMessage(kSupportAmountHelp); });
    }
    beyondGuidelines_ = new QLabel(area);
    beyondGuidelines_->setObjectName(QStringLiteral("beyondGuidelines"));
    beyondGuidelines_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    payerLine_ = new QLabel(area);
    payerLine_->setObjectName(QStringLiteral("payerLine"));
    layout->addWidget(caption, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(supportAmount_, 0, 1);
    layout->addWidget(beyondGuidelines_, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(payerLine_, 1, 1, 1, 2);
    layout->setColumnStretch(2, 1);
    // Room for the payer line, so the input area does not move when it shows.
    area->setFixedHeight(TwipsToPixels(620, this));
    return area;
}

// Names and descriptions listen to textEdited, which Qt emits only for user edits, so ShowCase's
// setText calls do not come back here. Check boxes listen to toggled, which setChecked also emits,
// hence the holdingReactions_ test in their handler.
void MainWindow::ConnectSections() {
    for (AmountLineEdit* field : fields_.amounts) ConnectAmount(field);

    for (const Party party : kParties) {
        QLineEdit* name = fields_.names[Index(party)];
        connect(name, &QLineEdit::textEdited, this,
                [this, party](const QString& text) { controller_.SetName(party, text.toStdString()); });
        // Enter in one name field moves to the other.
        connect(name, &QLineEdit::returnPressed, this,
                [this, party] { fields_.names[Index(Other(party))]->setFocus(Qt::TabFocusReason); });

        for (int line = 0; line < 2; ++line) {
            QLineEdit* description = fields_.descriptions[Index(party)][line];
            connect(description, &QLineEdit::textEdited, this, [this, party, line](const QString& text) {
                controller_.SetOtherIncomeDescription(party, line, text.toStdString());
            });
            // Enter stays in the field and puts the caret at its start.
            connect(description, &QLineEdit::returnPressed, description,
                    [description] { description->setCursorPosition(0); });
            for (int flag = 0; flag < 4; ++flag) {
                QCheckBox* box = fields_.incomeFlags[Index(party)][line][flag];
                connect(box, &QCheckBox::toggled, this, [this, party, line, flag](bool on) {
                    if (!holdingReactions_) controller_.SetOtherIncomeFlag(party, line, flag, on);
                });
            }
        }
    }

    for (const PartyChoiceList& choice : fields_.choices) {
        // Each party choice list gets the id for its field and party. The two case-wide lists get
        // their own ids and also react on entry, since split custody can lock them.
        ConnectChoice(choice.list, ListId::Of(choice.field, choice.party));
    }
    ConnectChoice(fields_.supportChildrenList, ListId::SupportChildren());
    ConnectChoice(fields_.visitationBandList, ListId::VisitationBand());
    for (ChoiceList* restricted : {fields_.supportChildrenList, fields_.visitationBandList}) {
        connect(restricted, &ChoiceList::entered, this, &MainWindow::OnRestrictedListEntered);
    }

    for (ClickableLabel* heading : fields_.partyHeadings) {
        connect(heading, &ClickableLabel::clicked, this, &MainWindow::ShowPartiesSummary);
    }
    connect(fields_.wageCaption, &ClickableLabel::clicked, this, &MainWindow::OpenWageCalculator);
    connect(fields_.wageCalculatorButton, &QPushButton::clicked, this, &MainWindow::OpenWageCalculator);
    connect(fields_.additionalCreditsButton, &QPushButton::clicked, this,
            &MainWindow::OpenAdditionalCredits);
    for (const Party party : kParties) {
        // The IPERS calculator is opened with the index of the party whose button was clicked.
        connect(fields_.ipersButtons[Index(party)], &QPushButton::clicked, this,
                [this, party] { OpenIpersCalculator(static_cast<int>(Index(party))); });
    }
}

void MainWindow::ConnectAmount(AmountLineEdit* field) {
    // What is typed becomes the case's value when the field is left.
    connect(field, &AmountLineEdit::entered, this, [this, field] { OnAmountEntered(field); });
    connect(field, &AmountLineEdit::left, this, [this, field] { OnAmountLeft(field); });
}

void MainWindow::ConnectChoice(ChoiceList* list, ListId id) {
    // Qt emits activated for a user's choice; nothing reacts while holdingReactions_ is set.
    connect(list, &QComboBox::activated, this, [this, list, id](int) {
        if (!holdingReactions_) OnListChosen(list, id);
    });
    connect(list, &ChoiceList::left, this, &MainWindow::OnChoiceLeft);
}

// The controller stores the value and reports one of three outcomes. Stored moves the focus to the
// sections list; Recalculated leaves the focus where it is. A split-custody lock puts the case's
// values back and calls OnRestrictedListEntered. Split and Reverse are re-evaluated after every
// outcome.
void MainWindow::OnListChosen(ChoiceList* list, ListId id) {
    switch (controller_.ChooseFromList(id, list->value(), list->inUse())) {
        case CaseController::ListChoice::Stored:
            // Picking an entry moves on to the sections list; leaving the
            // list recalculates.
            sections_->setFocus(Qt::OtherFocusReason);
            break;
        case CaseController::ListChoice::Recalculated:
            break;
        case CaseController::ListChoice::LockedBySplitCustody:
            ShowCase();
            OnRestrictedListEntered();
            break;
    }
    UpdateSplitAndReverse();
}

// ---- Sections list ---------------------------------------------------------

void MainWindow::ShowSection(int entry) {
    if (sections_->currentRow() != entry) {
        sections_->setCurrentRow(entry);  // chooses it through currentRowChanged
    } else {
        OnSectionChosen(entry);
    }
}

// The empty page is shown first, so entries that open a window (overrides, common information,
// affidavit) and the blank rows leave the input area empty. Income and Other Income share the
// income page, which holds both.
void MainWindow::OnSectionChosen(int entry) {
    inputArea_->setCurrentWidget(fields_.empty);
    switch (entry) {
        case kWelcomeEntry: inputArea_->setCurrentWidget(fields_.welcome); break;
        case kParentNamesEntry: inputArea_->setCurrentWidget(fields_.parentNames); break;
        case kIncomeEntry:
        case kOtherIncomeEntry: inputArea_->setCurrentWidget(fields_.income); break;
        case kDependentsEntry: inputArea_->setCurrentWidget(fields_.dependents); break;
        case kTaxInformationEntry: inputArea_->setCurrentWidget(fields_.taxInformation); break;
        case kOtherDeductionsEntry: inputArea_->setCurrentWidget(fields_.otherDeductions); break;
        case kSupportChildrenEntry: inputArea_->setCurrentWidget(fields_.supportChildren); break;
        case kOverridesEntry: OpenProgramOverrides(); break;
        case kCommonInformationEntry: onClientInfo(); break;
        case kAffidavitEntry: onAffidavit(); break;
        default: break;  // the empty lines clear the input area
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sections_ && event->type() == QEvent::KeyPress) {
        // The list is driven by the mouse and the arrow keys; typing does nothing.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsNavigationKey(key->key())) return true;
        // While the period question waits, the navigation keys are consumed too, so the section
        // cannot change under it.
        if (periodQuestionOpen()) return true;
    }
    if (watched == sections_->viewport() && event->type() == QEvent::MouseButtonPress) {
        if (periodQuestionOpen()) {
            // A click in the sections list answers the question with "Yearly".
            OnPeriodChosen(IncomePeriod::Yearly);
            return true;
        }
        // Recorded before the press changes the row, for the repeated-click test of the
        // itemClicked handler.
        rowBeforeClick_ = sections_->currentRow();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Amount fields and the period question ------------------------------

AmountLineEdit* MainWindow::AmountWidget(AmountFieldId id) const {
    for (AmountLineEdit* field : fields_.amounts) {
        if (field->id() == id) return field;
    }
    return nullptr;
}

// From the field's id, the controller decides whether entering the field sends the focus back to
// the period list, closes the question, or is only noted.
void MainWindow::OnAmountEntered(AmountLineEdit* field) {
    if (holdingReactions_) return;
    switch (controller_.EnterAmount(field->id())) {
        case MainScreenEditing::EnterAction::ReturnToPeriodList: FocusPeriodList(); break;
        case MainScreenEditing::EnterAction::HidePeriodList: ClosePeriodQuestion(); break;
        case MainScreenEditing::EnterAction::Noted: break;
    }
}

// The typed text goes to the controller as it stands. When the answer is to return to the period
// list, the field keeps what was typed and nothing else happens. Otherwise the field is rewritten
// from the case record, so it shows the stored value in its formatted form.
void MainWindow::OnAmountLeft(AmountLineEdit* field) {
    if (holdingReactions_) return;
    const auto action = controller_.LeaveAmount(field->id(), field->text().toStdString());
    if (action == MainScreenEditing::LeaveAction::ReturnToPeriodList) {
        FocusPeriodList();
        return;
    }
    field->setText(Q(AmountTextOf(context_.session.caseRecord, field->id())));
    // The children-in-child-care lists show text read from the case record, so they are refreshed
    // after a child care expense change.
    if (field->id().field == AmountField::childCareExpense) ShowChildCareCounts();
    switch (action) {
        case MainScreenEditing::LeaveAction::ReturnToPeriodList: break;
        case MainScreenEditing::LeaveAction::HidePeriodList: ClosePeriodQuestion(); break;
        case MainScreenEditing::LeaveAction::Recalculated: break;
        case MainScreenEditing::LeaveAction::PeriodQuestionOpened: OpenPeriodQuestion(field); break;
        case MainScreenEditing::LeaveAction::Unchanged: break;
    }
}

void MainWindow::OpenPeriodQuestion(AmountLineEdit* field) {
    // Where the focus was going; it goes there once the period is chosen.
    focusAfterQuestion_ = QApplication::focusWidget();
    // The field itself and the sections list are not kept as targets, so after the answer the
    // focus falls back to the amount field.
    if (focusAfterQuestion_ == field || focusAfterQuestion_ == sections_) focusAfterQuestion_ = nullptr;
    // Names, amounts, descriptions and choice lists are disabled until the answer; check boxes and
    // buttons are not touched.
    SetInputsEnabled(false);
    if (periodList_->currentRow() < 0) periodList_->setCurrentRow(0);
    const int rowHeight = periodList_->sizeHintForRow(0);
    // Four rows tall, one per income period, plus the frame on both sides and 2 pixels.
    periodList_->setFixedSize(TwipsToPixels(1100, this), rowHeight * 4 + 2 * periodList_->frameWidth() + 2);
    // Beside the field, kept inside the window.
    QWidget* central = centralWidget();
    // Placed 2 pixels right of the field. If that overflows the central widget, it goes 2 pixels
    // left of the field instead, and its top is raised so its bottom stays inside. E.g. with a
    // 600-pixel central width, a 73-pixel list and a field ending at x 560, x would be 562 and 562
    // + 73 = 635 > 600, so the list moves to the field's left.
    QPoint at = field->mapTo(central, QPoint(field->width() + 2, 0));
    if (at.x() + periodList_->width() > central->width()) {
        at.setX(field->mapTo(central, QPoint(0, 0)).x() - periodList_->width() - 2);
    }
    at.setY(std::min(at.y(), central->height() - periodList_->height()));
    periodList_->move(at);
    periodList_->show();
    periodList_->raise();
    FocusPeriodList();
}

// Tells the controller to drop the question without a period, and resets the list to its first row
// for the next question.
void MainWindow::ClosePeriodQuestion() {
    controller_.DropPeriodQuestion();
    periodList_->hide();
    periodList_->setCurrentRow(0);
    SetInputsEnabled(true);
}

void MainWindow::OnPeriodChosen(IncomePeriod period) {
    if (!periodQuestionOpen()) return;
    // Read only after the question is confirmed open, and before answering, so the field can be
    // found and refreshed afterwards.
    const AmountFieldId id = *editing().pendingPeriodField();
    // The list is hidden and the inputs re-enabled before the controller works under a wait
    // cursor. The field is then rewritten from the case record.
    periodList_->hide();
    periodList_->setCurrentRow(0);
    SetInputsEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    controller_.ChoosePeriod(period);
    QApplication::restoreOverrideCursor();
    if (AmountLineEdit* field = AmountWidget(id)) {
        field->setText(Q(AmountTextOf(context_.session.caseRecord, id)));
    }
    // The saved target is cleared before use and is focused only if it is still visible and
    // enabled. Otherwise the answered field gets the focus, if it is visible.
    QWidget* next = focusAfterQuestion_;
    focusAfterQuestion_ = nullptr;
    if (next && next->isVisible() && next->isEnabled()) {
        next->setFocus(Qt::OtherFocusReason);
    } else if (AmountLineEdit* field = AmountWidget(id); field && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::FocusPeriodList() {
    if (periodList_->isVisible()) periodList_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetInputsEnabled(bool enabled) {
    for (QLineEdit* name : fields_.names) name->setEnabled(enabled);
    for (AmountLineEdit* field : fields_.amounts) field->setEnabled(enabled);
    for (const auto& lines : fields_.descriptions) {
        for (QLineEdit* description : lines) description->setEnabled(enabled);
    }
    for (const PartyChoiceList& choice : fields_.choices) choice.list->setEnabled(enabled);
    fields_.supportChildrenList->setEnabled(enabled);
    fields_.visitationBandList->setEnabled(enabled);
}

// ---- Lists ------------------------------------------------------------------

void MainWindow::OnChoiceLeft() {
    if (holdingReactions_) return;
    // When LeaveChoiceList returns false, the focus goes back to the period list.
    if (!controller_.LeaveChoiceList()) FocusPeriodList();
}

void MainWindow::OnRestrictedListEntered() {
    if (holdingReactions_ || !context_.session.caseRecord.split.isOn()) return;
    // Neither the number of children nor the visitation can change while
    // the split custody calculation uses them.
    holdingReactions_ = true;
    inputArea_->setCurrentWidget(fields_.empty);
    sections_->setFocus(Qt::OtherFocusReason);
    holdingReactions_ = false;
    context_.dialogs.ShowMessage(kSplitRestrictionMessage);
}

void MainWindow::ShowChildCareCounts() {
    for (const PartyChoiceList& choice : fields_.choices) {
        if (choice.field != ChoiceField::childrenInChildCare) continue;
        // Saving and restoring the previous flag lets this run inside ShowCase without ending its
        // hold early. Setting the flag keeps ShowValue from being taken as a choice.
        const bool held = holdingReactions_;
        holdingReactions_ = true;
        choice.list->ShowValue(ChoiceTextOf(context_.session.caseRecord, choice.field, choice.party));
        holdingReactions_ = held;
    }
}

void MainWindow::UpdateSplitAndReverse() {
    const bool allowed = SplitAndReverseAllowed(context_.session.caseRecord);
    splitButton_->setEnabled(allowed);
    reverseButton_->setEnabled(allowed);
}

// ---- Showing the case -------------------------------------------------------

void MainWindow::ShowCase() {
    // Uses the same save-and-restore hold, so toggled check boxes and shown list values are not
    // sent back to the controller. Every input is rewritten from the case record, then
    // Split/Reverse and the status area.
    const bool held = holdingReactions_;
    holdingReactions_ = true;
    CaseRecord& c = context_.session.caseRecord;
    for (const Party party : kParties) {
        const ParentInputs& parent = c.parent(party);
        fields_.names[Index(party)]->setText(Q(parent.name));
        for (int line = 0; line < 2; ++line) {
            const OtherIncome& income = parent.otherIncome[line];
            fields_.descriptions[Index(party)][line]->setText(Q(income.description));
            const bool flags[] = {income.subjectToFederalTax, income.subjectToStateTax,
                                  income.subjectToFica, income.countsForEic};
            for (int flag = 0; flag < 4; ++flag) {
                fields_.incomeFlags[Index(party)][line][flag]->setChecked(flags[flag]);
            }
        }
    }
    for (AmountLineEdit* field : fields_.amounts) field->setText(Q(AmountTextOf(c, field->id())));
    for (const PartyChoiceList& choice : fields_.choices) {
        choice.list->ShowValue(ChoiceTextOf(c, choice.field, choice.party));
    }
    fields_.supportChildrenList->ShowValue(c.childrenForSupport);
    fields_.visitationBandList->ShowValue(c.visitationBand);
    UpdateSplitAndReverse();
    ShowDisplay(context_.session.display);
    holdingReactions_ = held;
}

const MainScreenEditing& MainWindow::editing() const { return controller_.editing(); }

bool MainWindow::periodQuestionOpen() const { return controller_.periodQuestionOpen(); }

// The texts come from the display as given. The beyond-guidelines text and the payer line are
// shown or hidden by their flags, and the status area keeps its fixed height either way.
void MainWindow::ShowDisplay(const MainDisplay& display) {
    const QString amount = Q(display.supportAmountText);
    supportAmount_->setText(amount);
    // A screen reader reads the figure itself.
    supportAmount_->setAccessibleName(amount);
    beyondGuidelines_->setText(Q(display.beyondGuidelinesText));
    beyondGuidelines_->setAccessibleName(Q(display.beyondGuidelinesText));
    beyondGuidelines_->setVisible(display.beyondGuidelinesVisible);
    payerLine_->setText(Q(display.payerLine));
    payerLine_->setAccessibleName(Q(display.payerLine));
    payerLine_->setVisible(display.payerLineVisible);
    splitButton_->setText(Q(display.splitButtonCaption));
    splitButton_->setAccessibleName(Q(display.splitButtonCaption));
    UpdateSplitAndReverse();
}

void MainWindow::FocusSectionsList() { sections_->setFocus(Qt::OtherFocusReason); }

// Searches every widget under the input area, including those on hidden pages, and focuses the
// first visible one with that accessible name; nothing happens when none matches.
void MainWindow::FocusInput(const QString& accessibleName) {
    for (QWidget* input : inputArea_->findChildren<QWidget*>()) {
        if (input->accessibleName() == accessibleName && input->isVisible()) {
            input->setFocus();
            return;
        }
    }
}

const QWidget* MainWindow::inputArea() const { return inputArea_; }

std::vector<QWidget*> MainWindow::Panels() const { return {sections_, inputArea_}; }

int MainWindow::currentSection() const { return sections_->currentRow(); }

void MainWindow::ClearInputArea() { inputArea_->setCurrentWidget(fields_.empty); }

// Null for a command that has no button.
QPushButton* MainWindow::CommandButton(MainCommand command) const {
    const auto found = commands_.find(command);
    return found == commands_.end() ? nullptr : found->second;
}

void MainWindow::FocusPensionField(Party party) {
    // Focuses only a mandatory pension field that exists and is visible.
    if (AmountLineEdit* field = AmountWidget({AmountField::mandatoryPension, party}); field && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

// A panel is added to the stack only on its first call; later calls just switch to it.
void MainWindow::ShowInInputArea(QWidget* panel) {
    if (inputArea_->indexOf(panel) < 0) inputArea_->addWidget(panel);
    inputArea_->setCurrentWidget(panel);
}

void MainWindow::ShowPartiesSummary() {
    // The qualified name calls the free function, not this member of the same name.
    qm::ShowPartiesSummary(context_.session.caseRecord, context_.dialogs);
}

// ---- Activation -------------------------------------------------------------

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only an activation of this window counts, and only after a non-modal other window had the
    // focus. The flag is cleared first, so each return gives one BecameActiveAgain.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (!otherWindowWasActive_) return;
    otherWindowWasActive_ = false;
    BecameActiveAgain();
}

// Re-enables the sections list and gives the focus to the period list if its question is open, or
// else to the sections list. The controller is told last.
void MainWindow::BecameActiveAgain() {
    sections_->setEnabled(true);
    if (periodQuestionOpen()) {
        FocusPeriodList();
    } else {
        sections_->setFocus(Qt::OtherFocusReason);
    }
    controller_.MainScreenActiveAgain();
}

}  // namespace qm::ui
