// The main screen's editing rules without the widgets: what entering and
// leaving an amount field does, the income period question, the child care
// count that follows its expense, and which recalculation each change runs.
// The window forwards its focus and change events here and shows the result.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/main_screen/income_period.h"
#include "app/main_screen/main_screen_fields.h"
#include "app/session/recalculation.h"
#include "dialogs/dialogs.h"
#include "app/session/session.h"

namespace qm {

class MainScreenEditing {
public:
    MainScreenEditing(Session& session, Dialogs& dialogs, Recalculation& recalculation);

    enum class EnterAction {
        Noted,               // entryValue taken
        ReturnToPeriodList,  // a period question is open: the list keeps the focus
        HidePeriodList,      // a wage field while the wage calculator is open
    };
    EnterAction EnterAmount(AmountFieldId id);

    // What the field typed holds, written into the case as it is typed.
    void EditAmount(AmountFieldId id, const std::string& text);

    enum class LeaveAction {
        ReturnToPeriodList,    // a period question is open
        HidePeriodList,        // a wage field while the wage calculator is open (taken as yearly)
        Recalculated,          // emptied, filled by the pension helper, or the child care
                               // count changed with the value: pass and refresh
        PeriodQuestionOpened,  // reformatted and changed: the period list opens
        Unchanged,             // reformatted, same value as on entry: nothing runs
    };
    // Reformats the amount, keeps the child care count in step and decides.
    LeaveAction LeaveAmount(AmountFieldId id);

    // The period chosen for the pending field: converts it to annual (with
    // the limit message and, for spousal support, the notice), then one pass
    // and the split custody refresh. Returns the converted field, nothing
    // when no question was open.
    std::optional<AmountFieldId> ChoosePeriod(IncomePeriod period);
    // The period list went away without a choice: the amount stays as typed.
    void DropPeriodQuestion();

    bool periodQuestionOpen() const { return pendingPeriodField_.has_value(); }
    std::optional<AmountFieldId> pendingPeriodField() const { return pendingPeriodField_; }
    double entryValue() const { return entryValue_; }
    // "y", "m", "b", "w" or empty before a choice.
    const std::string& chosenPeriod() const { return chosenPeriod_; }

    // Leaving a count or choice list: a pass and the split custody refresh;
    // with a period question open the list only gives the focus back.
    bool LeaveChoiceList();
    // An other-income flag changed: one pass, no split custody refresh.
    void OtherIncomeFlagChanged();

    void SetWageCalculatorOpen(bool open) { wageCalculatorOpen_ = open; }
    bool wageCalculatorOpen() const { return wageCalculatorOpen_; }
    // The pension helper filled this parent's pension amount (and ran its own
    // pass): the next leaving of that field asks no period question.
    void MarkPensionFilledByHelper(Party party) { pensionFilledByHelper_[Index(party)] = true; }
    bool pensionFilledByHelper(Party party) const { return pensionFilledByHelper_[Index(party)]; }
    void ClearPensionMark(Party party) { pensionFilledByHelper_[Index(party)] = false; }

    // Start Over and opening a file forget the screen's working values.
    void Reset();

private:
    bool IsWageFieldWhileCalculatorOpen(AmountFieldId id) const;
    // True when the count changed.
    bool KeepChildCareCountInStep(Party party);
    // The amount as annual "###0.00"; above the program's limit the limit
    // message is shown and the amount is 0.
    std::string AnnualWithinLimit(const std::string& text, IncomePeriod period);

    Session& session_;
    Dialogs& dialogs_;
    Recalculation& recalculation_;
    double entryValue_ = 0;
    std::optional<AmountFieldId> pendingPeriodField_;
    std::string chosenPeriod_;
    bool wageCalculatorOpen_ = false;
    std::array<bool, 2> pensionFilledByHelper_{};
};

}  // namespace qm
