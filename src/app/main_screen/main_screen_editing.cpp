/*
 * Keeps the main screen's editing state between focus events: the value a field held on entry, the
 * field waiting for an income period, the last chosen period code, whether the wage calculator is
 * open, and a pension-helper mark for each parent. EnterAmount records the entry value.
 * LeaveAmount compares the reformatted text with that value and then recalculates, does nothing,
 * or opens the period question. ChoosePeriod converts the pending field to an annual amount and
 * recalculates. While a question is pending, enter and leave events only send the focus back to
 * the list.
 */
#include "app/main_screen/main_screen_editing.h"

#include "app/guards/amount_entry.h"
#include "text/amount_text.h"
#include "app/session/session.h"

namespace qm {

MainScreenEditing::MainScreenEditing(Session& session, Dialogs& dialogs, Recalculation& recalculation)
    : session_(session), dialogs_(dialogs), recalculation_(recalculation) {}

bool MainScreenEditing::IsWageFieldWhileCalculatorOpen(AmountFieldId id) const {
    return wageCalculatorOpen_ && id.field == AmountField::wageIncome;
}

MainScreenEditing::EnterAction MainScreenEditing::EnterAmount(AmountFieldId id) {
    // This is checked before the pending question, so entering the wage field while the calculator
    // is open drops any question that was waiting.
    if (IsWageFieldWhileCalculatorOpen(id)) {
        DropPeriodQuestion();
        return EnterAction::HidePeriodList;
    }
    if (periodQuestionOpen()) return EnterAction::ReturnToPeriodList;
    entryValue_ = LeadingNumber(AmountTextOf(session_.caseRecord, id));
    return EnterAction::Noted;
}

void MainScreenEditing::EditAmount(AmountFieldId id, const std::string& text) {
    AmountTextOf(session_.caseRecord, id) = text;
}

bool MainScreenEditing::KeepChildCareCountInStep(Party party) {
    ParentInputs& parent = session_.caseRecord.parent(party);
    const std::string before = parent.childrenInChildCare;
    // An empty expense forces the count to "0", and an expense with a count of "0" raises it to
    // "1"; any other count stays as chosen.
    if (parent.childCareExpense.empty()) {
        parent.childrenInChildCare = "0";
    } else if (parent.childrenInChildCare == "0") {
        parent.childrenInChildCare = "1";
    }
    return parent.childrenInChildCare != before;
}

MainScreenEditing::LeaveAction MainScreenEditing::LeaveAmount(AmountFieldId id) {
    // Here the pending question is checked first, unlike in EnterAmount, so leaving any field
    // while a question is open keeps returning the focus to the list.
    if (periodQuestionOpen()) return LeaveAction::ReturnToPeriodList;
    if (IsWageFieldWhileCalculatorOpen(id)) {
        DropPeriodQuestion();
        // Taken as yearly without the question, within the same limit.
        std::string& text = AmountTextOf(session_.caseRecord, id);
        if (!text.empty()) text = AnnualWithinLimit(text, IncomePeriod::Yearly);
        return LeaveAction::HidePeriodList;
    }
    const bool countChanged = id.field == AmountField::childCareExpense && KeepChildCareCountInStep(id.party);

    std::string& text = AmountTextOf(session_.caseRecord, id);
    bool& filledByHelper = pensionFilledByHelper_[Index(id.party)];
    const bool helperFilled = id.field == AmountField::mandatoryPension && filledByHelper;
    // The helper's mark counts for one leaving of the field, whatever it holds.
    if (id.field == AmountField::mandatoryPension) filledByHelper = false;
    if (text.empty() || helperFilled) {
        if (!text.empty()) text = ReformatAmount(text);
        recalculation_.PassAndSplitRefresh();
        return LeaveAction::Recalculated;
    }
    text = ReformatAmount(text);
    // For example, a field entered holding 1200 and left as "1200.00" matches, so nothing runs
    // unless the child care count moved.
    if (LeadingNumber(text) == entryValue_) {
        if (!countChanged) return LeaveAction::Unchanged;
        // The count the rule changed counts at once, as a picked one would.
        recalculation_.PassAndSplitRefresh();
        return LeaveAction::Recalculated;
    }
    // The amount stays as typed, not yet annual, until ChoosePeriod converts it.
    pendingPeriodField_ = id;
    chosenPeriod_.clear();
    return LeaveAction::PeriodQuestionOpened;
}

std::optional<AmountFieldId> MainScreenEditing::ChoosePeriod(IncomePeriod period) {
    if (!pendingPeriodField_) return std::nullopt;
    const AmountFieldId id = *pendingPeriodField_;
    pendingPeriodField_.reset();
    chosenPeriod_ = std::string(PeriodCode(period));

    std::string& text = AmountTextOf(session_.caseRecord, id);
    text = AnnualWithinLimit(text, period);
    if (id.field == AmountField::priorSpousalSupport) dialogs_.ShowMessage(kSpousalSupportNotice);
    recalculation_.PassAndSplitRefresh();
    return id;
}

std::string MainScreenEditing::AnnualWithinLimit(const std::string& text, IncomePeriod period) {
    const AnnualAmount annual = ConvertAmountToAnnual(text, period);
    if (annual.exceedsLimit) dialogs_.ShowMessage(kIncomeExceedsLimitsMessage);
    return annual.text;
}

void MainScreenEditing::DropPeriodQuestion() { pendingPeriodField_.reset(); }

// False tells the caller that the list only gave the focus back and no recalculation ran.
bool MainScreenEditing::LeaveChoiceList() {
    if (periodQuestionOpen()) return false;
    recalculation_.PassAndSplitRefresh();
    return true;
}

void MainScreenEditing::OtherIncomeFlagChanged() { recalculation_.Pass(); }

void MainScreenEditing::Reset() {
    entryValue_ = 0;
    pendingPeriodField_.reset();
    chosenPeriod_.clear();
    pensionFilledByHelper_ = {};
}

}  // namespace qm
