// The main screen: its sections list, input area and support display, and
// how it shows the case.
#include "ui/main_screen/main_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "app/main_screen/parties_summary.h"
#include "app/side_windows/side_window_texts.h"
#include "case/split_custody_settlement.h"
#include "ui/affidavit/affidavit_window.h"
#include "ui/guards/amount_line_edit.h"
#include "ui/forms_info/forms_information_window.h"
#include "ui/main_screen/choice_list.h"
#include "ui/main_screen/clickable_label.h"
#include "ui/main_screen/internet_labels.h"
#include "ui/main_screen/period_list.h"
#include "ui/guards/period_question_guard.h"
#include "ui/session/qt_text.h"
#include "ui/side_windows/side_windows.h"
#include "ui/session/twips.h"
#include "app/session/session.h"

namespace qm::ui {
namespace {

constexpr int kLeftTwips = 30;
constexpr int kTopTwips = 0;
constexpr int kWidthTwips = 9780;
constexpr int kHeightTwips = 7230;
constexpr int kSectionsWidthTwips = 3050;

// The input area takes the room the fixed window leaves it; its height never
// follows its width. Said so, the window's layout does not measure the
// wrapped texts of every section's page each time a figure on screen
// changes its text.
class FixedInputArea : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;
    bool hasHeightForWidth() const override { return false; }
};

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

bool IsNavigationKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
           key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

void PlaceAsMainScreen(QWidget* window) {
    PlaceFixed(window, kLeftTwips, kTopTwips, kWidthTwips, kHeightTwips);
}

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
    // The sections list with the internet labels under it.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(BuildSectionsList(), 1);
    left->addWidget(BuildInternetLabels(*this, central));
    columns->addLayout(left);
    inputArea_ = new FixedInputArea(central);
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

    PlaceAsMainScreen(this);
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
    layout->setContentsMargins(0, 0, 0, 0);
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
    payerLine_->setTextFormat(Qt::PlainText);  // it names a parent as typed
    layout->addWidget(caption, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(supportAmount_, 0, 1);
    layout->addWidget(beyondGuidelines_, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(payerLine_, 1, 1, 1, 2);
    // Under the caption, left of the amount: a case computed by the 2004 law
    // as published must not pass for one computed by the program's rules.
    lawRulesNotice_ = new QLabel(QString::fromUtf8(kLawRulesNotice), area);
    lawRulesNotice_->setObjectName(QStringLiteral("lawRulesNotice"));
    lawRulesNotice_->setAccessibleName(QString::fromUtf8(kLawRulesNotice));
    lawRulesNotice_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    lawRulesNotice_->hide();
    layout->addWidget(lawRulesNotice_, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    // The caption and the notice share the room beside the amount: the
    // notice with the figure of a case far above the cap needs more than
    // the input area's width leaves it, so the caption moves under the
    // sections list rather than the notice past the window's edge.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    // Room for the payer line, so the input area does not move when it shows.
    area->setFixedHeight(TwipsToPixels(620, this));
    return area;
}

// ---- Sections list ---------------------------------------------------------

MainScreen::~MainScreen() {
    // The helpers that watch this window's widgets (the documents desk, the
    // command hover, the period question's guard) go first, while the window
    // is whole: each widget going sends its last event through their filters,
    // and a helper still there would meet a window whose frame is gone.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        if (!child->isWidgetType() && !qobject_cast<QLayout*>(child)) delete child;
    }
}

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
        // Esc goes on to the window, which asks to exit.
        if (key->key() == Qt::Key_Escape) return false;
        if (!IsNavigationKey(key->key())) return true;
        if (periodQuestionOpen()) return true;
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && FocusFirstFieldOfSection()) {
            return true;
        }
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            StepSectionsByPage(key->key() == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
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

void MainScreen::UpdateSplitAndReverse() {
    const bool allowed = SplitAndReverseAllowed(context_.session.caseRecord);
    splitButton_->setEnabled(allowed);
    reverseButton_->setEnabled(allowed);
}

// ---- Showing the case -------------------------------------------------------

void MainScreen::ShowCase() {
    const bool held = holdingReactions_;
    holdingReactions_ = true;
    const CaseRecord& c = context_.session.caseRecord;
    for (const Party party : kParties) {
        const ParentInputs& parent = c.parent(party);
        fields_.names[Index(party)]->setText(ToQString(parent.name));
        for (int line = 0; line < 2; ++line) {
            const OtherIncome& income = parent.otherIncome[line];
            fields_.descriptions[Index(party)][line]->setText(ToQString(income.description));
            const bool flags[] = {income.subjectToFederalTax, income.subjectToStateTax,
                                  income.subjectToFica, income.countsForEic};
            for (int flag = 0; flag < 4; ++flag) {
                fields_.incomeFlags[Index(party)][line][flag]->setChecked(flags[flag]);
            }
        }
    }
    for (AmountLineEdit* field : fields_.amounts) field->setText(ToQString(AmountTextOf(c, field->id())));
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
    const QString amount = ToQString(display.supportAmountText);
    supportAmount_->setText(amount);
    // A screen reader reads the figure itself.
    supportAmount_->setAccessibleName(amount);
    beyondGuidelines_->setText(ToQString(display.beyondGuidelinesText));
    beyondGuidelines_->setAccessibleName(ToQString(display.beyondGuidelinesText));
    beyondGuidelines_->setVisible(display.beyondGuidelinesVisible);
    payerLine_->setText(ToQString(display.payerLine));
    payerLine_->setAccessibleName(ToQString(display.payerLine));
    payerLine_->setVisible(display.payerLineVisible);
    lawRulesNotice_->setVisible(display.lawRulesNoticeVisible);
    splitButton_->setText(ToQString(display.splitButtonCaption));
    splitButton_->setAccessibleName(ToQString(display.splitButtonCaption));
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

void MainScreen::ShowInInputArea(QWidget* panel) {
    if (inputArea_->indexOf(panel) < 0) {
        inputArea_->addWidget(panel);
        PlaceBeforeCommandsInTabOrder(panel);
    }
    inputArea_->setCurrentWidget(panel);
}

void MainScreen::PlaceBeforeCommandsInTabOrder(QWidget* panel) {
    // Made after the command column, the panel would come after it in the
    // Tab order: Tab would go from its last input back to the sections list.
    std::vector<QWidget*> inputs;
    for (QWidget* next = panel->nextInFocusChain(); next != panel; next = next->nextInFocusChain()) {
        if (panel->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
            inputs.push_back(next);
        }
    }
    QWidget* commands = commandColumn_;
    QWidget* previous = commands;
    for (QWidget* before = commands->previousInFocusChain(); before != commands;
         before = before->previousInFocusChain()) {
        if (!panel->isAncestorOf(before) && (before->focusPolicy() & Qt::TabFocus) && !before->focusProxy()) {
            previous = before;
            break;
        }
    }
    for (QWidget* input : inputs) {
        setTabOrder(previous, input);
        previous = input;
    }
}

bool MainScreen::RefusedForPeriodQuestion() {
    if (!periodQuestionOpen()) return false;
    FocusPeriodList();
    return true;
}

void MainScreen::OpenProgramOverrides() {
    if (!RefusedForPeriodQuestion()) OpenProgramOverridesFor(*this);
}
void MainScreen::OpenAdditionalCredits() {
    if (!RefusedForPeriodQuestion()) OpenAdditionalCreditsFor(*this);
}
void MainScreen::OpenWageCalculator() {
    if (!RefusedForPeriodQuestion()) OpenWageCalculatorFor(*this);
}
void MainScreen::OpenIpersCalculator(int party) {
    if (!RefusedForPeriodQuestion()) RunIpersCalculator(*this, party);
}

void MainScreen::ShowPartiesSummary() {
    controller_.ShowPartiesSummary();
}

// ---- Keys and activation ----------------------------------------------------

bool MainScreen::KeepsEnter(const QWidget* widget) const {
    for (const QLineEdit* name : fields_.names) {
        if (widget == name) return true;
    }
    for (const auto& lines : fields_.descriptions) {
        for (const QLineEdit* description : lines) {
            if (widget == description) return true;
        }
    }
    return false;
}

void MainScreen::StepSectionsByPage(int direction) {
    // A page is the rows in sight less one; with every row in sight it
    // reaches the first or the last entry.
    const int rowHeight = std::max(1, sections_->sizeHintForRow(0));
    const int page = std::max(1, sections_->viewport()->height() / rowHeight - 1);
    const int row = std::clamp(sections_->currentRow() + direction * page, 0, sections_->count() - 1);
    if (row != sections_->currentRow()) sections_->setCurrentRow(row);
}

bool MainScreen::FocusFirstFieldOfSection() {
    QWidget* section = inputArea_->currentWidget();
    // The focus chain is the Tab order; its first input inside the section.
    for (QWidget* next = sections_->nextInFocusChain(); next && next != sections_; next = next->nextInFocusChain()) {
        if (section->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
            next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void MainScreen::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!RefusedForPeriodQuestion() && !KeepsEnter(QApplication::focusWidget())) FocusSectionsList();
        return;
    }
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Like "EXIT": while the period question waits, only the list gets the focus back.
    if (!RefusedForPeriodQuestion()) close();
}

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
