// The main screen: its sections list, input area and support display, and
// how it shows the case.
#include "ui/main_screen/main_screen.h"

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
#include "case/split_custody_ops.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/amount_line_edit.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/main_screen/choice_list.h"
#include "ui/main_screen/clickable_label.h"
#include "ui/main_screen/period_list.h"
#include "ui/guards/period_question_guard.h"
#include "ui/side_windows.h"
#include "ui/twips.h"

namespace qm::ui {
namespace {

constexpr int kLeftTwips = 30;
constexpr int kTopTwips = 0;
constexpr int kWidthTwips = 9780;
constexpr int kHeightTwips = 7230;
constexpr int kSectionsWidthTwips = 3050;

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

bool IsNavigationKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

MainScreen::MainScreen(AppContext& context, QWidget* parent)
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
    columns->addWidget(BuildSectionsList());
    inputArea_ = new QStackedWidget(central);
    inputArea_->setObjectName(QStringLiteral("inputArea"));
    inputArea_->setFrameShape(QFrame::StyledPanel);
    fields_ = BuildMainScreenSections(inputArea_);
    for (QWidget* page : fields_.pages()) inputArea_->addWidget(page);
    columns->addWidget(inputArea_, 1);
    columns->addWidget(BuildCommandColumn());
    rows->addLayout(columns, 1);
    rows->addWidget(BuildStatusArea());
    setCentralWidget(central);

    periodList_ = new PeriodList(central);
    periodList_->hide();
    connect(periodList_, &PeriodList::chosen, this, &MainScreen::OnPeriodChosen);
    connect(periodList_, &PeriodList::leftWithoutChoice, this, [this] {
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

    connect(&controller_, &CaseController::displayChanged, this, &MainScreen::ShowDisplay);
    connect(&controller_, &CaseController::valuesChanged, this, &MainScreen::ShowCase);
    connect(&controller_, &CaseController::pensionFieldWanted, this, &MainScreen::FocusPensionField);

    ConnectSections();
    // Modeless windows of the program (and the other screens) count for
    // "becoming active again"; modal questions do not.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window && window != windowHandle() && window->modality() == Qt::NonModal) {
            otherWindowWasActive_ = true;
        }
    });

    PlaceFixed(this, kLeftTwips, kTopTwips, kWidthTwips, kHeightTwips);
    ShowCase();
    OnSectionChosen(kWelcomeEntry);
}

QWidget* MainScreen::BuildSectionsList() {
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
    connect(sections_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!holdingReactions_) OnSectionChosen(row);
    });
    connect(sections_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click on the entry already chosen chooses it again (reopens its window).
        const int row = sections_->row(item);
        if (row == rowBeforeClick_) OnSectionChosen(row);
    });
    return sections_;
}

QWidget* MainScreen::BuildStatusArea() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("statusArea"));
    auto* layout = new QGridLayout(area);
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
    large.setPointSizeF(large.pointSizeF() * 1.5);
    supportAmount_->setFont(large);
    supportAmount_->setMinimumWidth(TwipsToPixels(2000, this));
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

void MainScreen::ConnectSections() {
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
        ConnectChoice(choice.list, ListId::Of(choice.field, choice.party));
    }
    ConnectChoice(fields_.supportChildrenList, ListId::SupportChildren());
    ConnectChoice(fields_.visitationBandList, ListId::VisitationBand());
    for (ChoiceList* restricted : {fields_.supportChildrenList, fields_.visitationBandList}) {
        connect(restricted, &ChoiceList::entered, this, &MainScreen::OnRestrictedListEntered);
    }

    for (ClickableLabel* heading : fields_.partyHeadings) {
        connect(heading, &ClickableLabel::clicked, this, &MainScreen::ShowPartiesSummary);
    }
    connect(fields_.wageCaption, &ClickableLabel::clicked, this, &MainScreen::OpenWageCalculator);
    connect(fields_.wageCalculatorButton, &QPushButton::clicked, this, &MainScreen::OpenWageCalculator);
    connect(fields_.additionalCreditsButton, &QPushButton::clicked, this,
            &MainScreen::OpenAdditionalCredits);
    for (const Party party : kParties) {
        connect(fields_.ipersButtons[Index(party)], &QPushButton::clicked, this,
                [this, party] { OpenIpersCalculator(static_cast<int>(Index(party))); });
    }
}

void MainScreen::ConnectAmount(AmountLineEdit* field) {
    // What is typed becomes the case's value when the field is left.
    connect(field, &AmountLineEdit::entered, this, [this, field] { OnAmountEntered(field); });
    connect(field, &AmountLineEdit::left, this, [this, field] { OnAmountLeft(field); });
}

void MainScreen::ConnectChoice(ChoiceList* list, ListId id) {
    connect(list, &QComboBox::activated, this, [this, list, id](int) {
        if (!holdingReactions_) OnListChosen(list, id);
    });
    connect(list, &ChoiceList::left, this, &MainScreen::OnChoiceLeft);
}

void MainScreen::OnListChosen(ChoiceList* list, ListId id) {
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

void MainScreen::ShowSection(int entry) {
    if (sections_->currentRow() != entry) {
        sections_->setCurrentRow(entry);  // chooses it through currentRowChanged
    } else {
        OnSectionChosen(entry);
    }
}

void MainScreen::OnSectionChosen(int entry) {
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
        case kCommonInformationEntry: OpenFormsInformation(*this); break;
        case kAffidavitEntry: ShowAffidavitScreen(*this); break;
        default: break;  // the empty lines clear the input area
    }
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sections_ && event->type() == QEvent::KeyPress) {
        // The list is driven by the mouse and the arrow keys; typing does nothing.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsNavigationKey(key->key())) return true;
        if (periodQuestionOpen()) return true;
    }
    if (watched == sections_->viewport() && event->type() == QEvent::MouseButtonPress) {
        if (periodQuestionOpen()) {
            // A click in the sections list answers the question with "Yearly".
            OnPeriodChosen(IncomePeriod::Yearly);
            return true;
        }
        rowBeforeClick_ = sections_->currentRow();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Amount fields and the period question ------------------------------

AmountLineEdit* MainScreen::AmountWidget(AmountFieldId id) const {
    for (AmountLineEdit* field : fields_.amounts) {
        if (field->id() == id) return field;
    }
    return nullptr;
}

void MainScreen::OnAmountEntered(AmountLineEdit* field) {
    if (holdingReactions_) return;
    switch (controller_.EnterAmount(field->id())) {
        case MainScreenEditing::EnterAction::ReturnToPeriodList: FocusPeriodList(); break;
        case MainScreenEditing::EnterAction::HidePeriodList: ClosePeriodQuestion(); break;
        case MainScreenEditing::EnterAction::Noted: break;
    }
}

void MainScreen::OnAmountLeft(AmountLineEdit* field) {
    if (holdingReactions_) return;
    const auto action = controller_.LeaveAmount(field->id(), field->text().toStdString());
    if (action == MainScreenEditing::LeaveAction::ReturnToPeriodList) {
        FocusPeriodList();
        return;
    }
    field->setText(Q(AmountTextOf(context_.session.caseRecord, field->id())));
    if (field->id().field == AmountField::childCareExpense) ShowChildCareCounts();
    switch (action) {
        case MainScreenEditing::LeaveAction::ReturnToPeriodList: break;
        case MainScreenEditing::LeaveAction::HidePeriodList: ClosePeriodQuestion(); break;
        case MainScreenEditing::LeaveAction::Recalculated: break;
        case MainScreenEditing::LeaveAction::PeriodQuestionOpened: OpenPeriodQuestion(field); break;
        case MainScreenEditing::LeaveAction::Unchanged: break;
    }
}

void MainScreen::OpenPeriodQuestion(AmountLineEdit* field) {
    // Where the focus was going; it goes there once the period is chosen.
    focusAfterQuestion_ = QApplication::focusWidget();
    if (focusAfterQuestion_ == field || focusAfterQuestion_ == sections_) focusAfterQuestion_ = nullptr;
    SetInputsEnabled(false);
    if (periodList_->currentRow() < 0) periodList_->setCurrentRow(0);
    const int rowHeight = periodList_->sizeHintForRow(0);
    periodList_->setFixedSize(TwipsToPixels(1100, this), rowHeight * 4 + 2 * periodList_->frameWidth() + 2);
    // Beside the field, kept inside the window.
    QWidget* central = centralWidget();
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

void MainScreen::ClosePeriodQuestion() {
    controller_.DropPeriodQuestion();
    periodList_->hide();
    periodList_->setCurrentRow(0);
    SetInputsEnabled(true);
}

void MainScreen::OnPeriodChosen(IncomePeriod period) {
    if (!periodQuestionOpen()) return;
    const AmountFieldId id = *editing().pendingPeriodField();
    periodList_->hide();
    periodList_->setCurrentRow(0);
    SetInputsEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    controller_.ChoosePeriod(period);
    QApplication::restoreOverrideCursor();
    if (AmountLineEdit* field = AmountWidget(id)) {
        field->setText(Q(AmountTextOf(context_.session.caseRecord, id)));
    }
    QWidget* next = focusAfterQuestion_;
    focusAfterQuestion_ = nullptr;
    if (next && next->isVisible() && next->isEnabled()) {
        next->setFocus(Qt::OtherFocusReason);
    } else if (AmountLineEdit* field = AmountWidget(id); field && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

void MainScreen::FocusPeriodList() {
    if (periodList_->isVisible()) periodList_->setFocus(Qt::OtherFocusReason);
}

void MainScreen::SetInputsEnabled(bool enabled) {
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

void MainScreen::OnChoiceLeft() {
    if (holdingReactions_) return;
    if (!controller_.LeaveChoiceList()) FocusPeriodList();
}

void MainScreen::OnRestrictedListEntered() {
    if (holdingReactions_ || !context_.session.caseRecord.split.isOn()) return;
    // Neither the number of children nor the visitation can change while
    // the split custody calculation uses them.
    holdingReactions_ = true;
    inputArea_->setCurrentWidget(fields_.empty);
    sections_->setFocus(Qt::OtherFocusReason);
    holdingReactions_ = false;
    context_.dialogs.ShowMessage(kSplitRestrictionMessage);
}

void MainScreen::ShowChildCareCounts() {
    for (const PartyChoiceList& choice : fields_.choices) {
        if (choice.field != ChoiceField::childrenInChildCare) continue;
        const bool held = holdingReactions_;
        holdingReactions_ = true;
        choice.list->ShowValue(ChoiceTextOf(context_.session.caseRecord, choice.field, choice.party));
        holdingReactions_ = held;
    }
}

void MainScreen::UpdateSplitAndReverse() {
    const bool allowed = SplitAndReverseAllowed(context_.session.caseRecord);
    splitButton_->setEnabled(allowed);
    reverseButton_->setEnabled(allowed);
}

// ---- Showing the case -------------------------------------------------------

void MainScreen::ShowCase() {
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

const MainScreenEditing& MainScreen::editing() const { return controller_.editing(); }

bool MainScreen::periodQuestionOpen() const { return controller_.periodQuestionOpen(); }

void MainScreen::ShowDisplay(const MainDisplay& display) {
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

void MainScreen::FocusSectionsList() { sections_->setFocus(Qt::OtherFocusReason); }

void MainScreen::FocusInput(const QString& accessibleName) {
    for (QWidget* input : inputArea_->findChildren<QWidget*>()) {
        if (input->accessibleName() == accessibleName && input->isVisible()) {
            input->setFocus();
            return;
        }
    }
}

const QWidget* MainScreen::inputArea() const { return inputArea_; }

std::vector<QWidget*> MainScreen::Panels() const { return {sections_, inputArea_}; }

int MainScreen::currentSection() const { return sections_->currentRow(); }

void MainScreen::ClearInputArea() { inputArea_->setCurrentWidget(fields_.empty); }

void MainScreen::FocusPensionField(Party party) {
    if (AmountLineEdit* field = AmountWidget({AmountField::mandatoryPension, party}); field && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

void MainScreen::ShowInInputArea(QWidget* panel) {
    if (inputArea_->indexOf(panel) < 0) inputArea_->addWidget(panel);
    inputArea_->setCurrentWidget(panel);
}

void MainScreen::OpenProgramOverrides() { OpenProgramOverridesFor(*this); }
void MainScreen::OpenAdditionalCredits() { OpenAdditionalCreditsFor(*this); }
void MainScreen::OpenWageCalculator() { OpenWageCalculatorFor(*this); }
void MainScreen::OpenIpersCalculator(int party) { RunIpersCalculator(*this, party); }

void MainScreen::ShowPartiesSummary() {
    qm::ShowPartiesSummary(context_.session.caseRecord, context_.dialogs);
}

// ---- Activation -------------------------------------------------------------

void MainScreen::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (!otherWindowWasActive_) return;
    otherWindowWasActive_ = false;
    BecameActiveAgain();
}

void MainScreen::BecameActiveAgain() {
    sections_->setEnabled(true);
    if (periodQuestionOpen()) {
        FocusPeriodList();
    } else {
        sections_->setFocus(Qt::OtherFocusReason);
    }
    controller_.MainScreenActiveAgain();
}

}  // namespace qm::ui
