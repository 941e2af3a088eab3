// The main screen's input area: each field's reaction to what the user
// types or picks, and the income period question an amount may raise.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "ui/guards/amount_line_edit.h"
#include "ui/guards/unkept_character_guard.h"
#include "ui/session/help_clicks.h"
#include "ui/main_screen/choice_list.h"
#include "ui/main_screen/clickable_label.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/main_screen_help.h"
#include "ui/main_screen/period_list.h"
#include "ui/session/twips.h"

namespace qm::ui {
namespace {

// Shown when the user enters the number-of-children or visitation list while split custody is on.
constexpr const char* kSplitRestrictionMessage =
    "Unable to change when calculating split custody.\n\n"
    "Click on the UNSPLIT button to your right to end split custody calculations.";

}  // namespace

void MainScreen::ConnectSections() {
    for (AmountLineEdit* field : fields_.amounts) ConnectAmount(field);

    for (const Party party : kParties) {
        QLineEdit* name = fields_.names[Index(party)];
        KeepOnlyFileCharacters(name, context_.dialogs);
        connect(name, &QLineEdit::textEdited, this,
                [this, party](const QString& text) { controller_.SetName(party, text.toStdString()); });
        // Enter in one name field moves to the other.
        connect(name, &QLineEdit::returnPressed, this,
                [this, party] { fields_.names[Index(Other(party))]->setFocus(Qt::TabFocusReason); });

        // Each party has two other-income lines, and each line has four flag boxes.
        for (int line = 0; line < 2; ++line) {
            QLineEdit* description = fields_.descriptions[Index(party)][line];
            KeepOnlyFileCharacters(description, context_.dialogs);
            connect(description, &QLineEdit::textEdited, this, [this, party, line](const QString& text) {
                controller_.SetOtherIncomeDescription(party, line, text.toStdString());
            });
            // Enter stays in the field and puts the caret at its start.
            connect(description, &QLineEdit::returnPressed, description,
                    [description] { description->setCursorPosition(0); });
            for (int flag = 0; flag < 4; ++flag) {
                QCheckBox* box = fields_.incomeFlags[Index(party)][line][flag];
                // toggled also fires when ShowCase sets a box, hence the holdingReactions_ test.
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
    // These two lists hold shared values, so entering either one while split custody is on sends
    // the user away from it with a message.
    for (ChoiceList* restricted : {fields_.supportChildrenList, fields_.visitationBandList}) {
        connect(restricted, &ChoiceList::entered, this, &MainScreen::OnRestrictedListEntered);
    }

    for (ClickableLabel* heading : fields_.partyHeadings) {
        connect(heading, &ClickableLabel::clicked, this, &MainScreen::ShowPartiesSummary);
    }
    // Captions and the sections' frames send the help key; "Wage Income"
    // opens the wage calculator with it.
    for (QWidget* page : fields_.pages()) {
        AskHelpOnClicks(page, HelpClick::Click, HelpClickTargets::CaptionsAndFrames,
                        [this] { ShowMainScreenHelp(*this); });
    }
    connect(fields_.wageCaption, &ClickableLabel::clicked, this, [this] {
        // Clicking the caption is refused like a command while the period question is open.
        if (RefusedForPeriodQuestion()) return;
        OpenWageCalculator();
        ShowMainScreenHelp(*this);
    });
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
    // The index that activated passes is ignored, because the value is read from the list itself.
    connect(list, &QComboBox::activated, this, [this, list, id](int) {
        if (!holdingReactions_) OnListChosen(list, id);
    });
    connect(list, &ChoiceList::left, this, &MainScreen::OnChoiceLeft);
}

void MainScreen::OnListChosen(ChoiceList* list, ListId id) {
    // A value stepped by a key on the closed list is recalculated at once and
    // the focus stays, so the next key steps on.
    switch (controller_.ChooseFromList(id, list->value(), list->inUse() && !list->changingByKey())) {
        case CaseController::ListChoice::Stored:
            // Picking an entry moves on to the sections list; leaving the
            // list recalculates.
            sections_->setFocus(Qt::OtherFocusReason);
            break;
        case CaseController::ListChoice::Recalculated:
            break;
        case CaseController::ListChoice::LockedBySplitCustody:
            // A choice locked by split custody puts the stored values back into the fields before
            // the user is sent away.
            ShowCase();
            OnRestrictedListEntered();
            break;
    }
    // The Split and Reverse buttons are brought up to date whatever the outcome.
    UpdateSplitAndReverse();
}

// ---- Amount fields and the period question ------------------------------

AmountLineEdit* MainScreen::AmountWidget(AmountFieldId id) const {
    // A linear search that gives nullptr when no field has this id.
    for (AmountLineEdit* field : fields_.amounts) {
        if (field->id() == id) return field;
    }
    return nullptr;
}

void MainScreen::OnAmountEntered(AmountLineEdit* field) {
    if (holdingReactions_) return;
    // While the period question is open for another field, entering a field sends the focus back
    // to the period list. HidePeriodList closes the question.
    switch (controller_.EnterAmount(field->id())) {
        case MainScreenEditing::EnterAction::ReturnToPeriodList: FocusPeriodList(); break;
        case MainScreenEditing::EnterAction::HidePeriodList: ClosePeriodQuestion(); break;
        case MainScreenEditing::EnterAction::Noted: break;
    }
}

void MainScreen::OnAmountLeft(AmountLineEdit* field) {
    if (holdingReactions_) return;
    const auto action = controller_.LeaveAmount(field->id(), field->text().toStdString());
    // With the question still pending, the field keeps its typed text and the period list takes
    // the focus back.
    if (action == MainScreenEditing::LeaveAction::ReturnToPeriodList) {
        FocusPeriodList();
        return;
    }
    // The field then shows the case's stored value, so text the user typed is replaced by its
    // formatted form.
    field->setText(QString::fromStdString(AmountTextOf(context_.session.caseRecord, field->id())));
    // A new child care amount can change what the child-care count lists show.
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
    // The QPointer turns null if the remembered widget is deleted. The field itself and the
    // sections list are not remembered, so OnPeriodChosen falls back to the field.
    if (focusAfterQuestion_ == field || focusAfterQuestion_ == sections_) focusAfterQuestion_ = nullptr;
    if (periodList_->currentRow() < 0) periodList_->setCurrentRow(0);
    const int rowHeight = periodList_->sizeHintForRow(0);
    // The list is 1100 twips wide and tall enough for four rows plus both frames and 2 pixels. For
    // example, rows of 16 pixels and a 1-pixel frame give 16*4+2+2 = 68 pixels.
    periodList_->setFixedSize(TwipsToPixels(1100, this), rowHeight * 4 + 2 * periodList_->frameWidth() + 2);
    // Beside the field, kept inside the window.
    QWidget* central = centralWidget();
    // The list is placed 2 pixels to the right of the field. If it would pass the right edge, it
    // moves to 2 pixels left of the field, and its top is lowered no further than keeps its bottom
    // inside the window.
    QPoint at = field->mapTo(central, QPoint(field->width() + 2, 0));
    if (at.x() + periodList_->width() > central->width()) {
        at.setX(field->mapTo(central, QPoint(0, 0)).x() - periodList_->width() - 2);
    }
    at.setY(std::min(at.y(), central->height() - periodList_->height()));
    periodList_->move(at);
    periodList_->show();
    periodList_->raise();
    FocusPeriodList();
    // Disabled once the list has the focus: a disabled field holding the
    // focus would send Qt looking along the whole window for the next one.
    SetInputsEnabled(false);
}

void MainScreen::ClosePeriodQuestion() {
    // The controller drops the pending question first. The list is reset to its first row so the
    // next question starts there.
    controller_.DropPeriodQuestion();
    periodList_->hide();
    periodList_->setCurrentRow(0);
    SetInputsEnabled(true);
}

void MainScreen::OnPeriodChosen(IncomePeriod period) {
    // A period chosen after the question has closed is ignored.
    if (!periodQuestionOpen()) return;
    const AmountFieldId id = *editing().pendingPeriodField();
    periodList_->hide();
    periodList_->setCurrentRow(0);
    SetInputsEnabled(true);
    // The wait cursor covers the recalculation that ChoosePeriod runs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    controller_.ChoosePeriod(period);
    QApplication::restoreOverrideCursor();
    if (AmountLineEdit* field = AmountWidget(id)) {
        field->setText(QString::fromStdString(AmountTextOf(context_.session.caseRecord, id)));
    }
    QWidget* next = focusAfterQuestion_;
    focusAfterQuestion_ = nullptr;
    // The focus goes to the remembered widget only if it is still visible and enabled. Otherwise
    // it returns to the amount field.
    if (next && next->isVisible() && next->isEnabled()) {
        next->setFocus(Qt::OtherFocusReason);
    } else if (AmountLineEdit* field = AmountWidget(id); field && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

void MainScreen::FocusPeriodList() {
    // Does nothing while the list is hidden, so callers need not check whether the question is
    // open.
    if (periodList_->isVisible()) periodList_->setFocus(Qt::OtherFocusReason);
}

// Only text fields and choice lists are switched. Check boxes and buttons keep their state.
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
    // A false answer from the controller means the period question still waits, so its list takes
    // the focus back.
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
        // The earlier hold state is put back afterwards, so a call made during ShowCase, while
        // reactions are already held, keeps them held.
        const bool held = holdingReactions_;
        holdingReactions_ = true;
        choice.list->ShowValue(ChoiceTextOf(context_.session.caseRecord, choice.field, choice.party));
        holdingReactions_ = held;
    }
}

void MainScreen::FocusPensionField(Party party) {
    // The focus moves only when the party's pension field exists and is visible.
    if (AmountLineEdit* field = AmountWidget({AmountField::mandatoryPension, party}); field && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace qm::ui
