/*
 * Turns a recorded user action into words for a failing run's report. Describe joins the words
 * from Words with the action's dialogue answers. Words picks a phrase by kind, handing text
 * entries to Entry, list picks to PickWords and counts of key presses to Presses, with how and
 * number read differently for each kind.
 */
#include "support/user_action.h"

namespace qm::ui::testing {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The action keeps how as a plain int, so it is read here as a Leave; a value outside the enum
// gives "?".
std::string LeaveWords(int how) {
    switch (static_cast<Leave>(how)) {
        case Leave::Tab: return "leave with Tab";
        case Leave::Return: return "press Return";
        case Leave::ClickSections: return "leave with a click on its sections entry";
        case Leave::ClickOtherField: return "leave with a click on another field";  // named when known
    }
    return "?";
}

std::string Presses(int number) {
    // The sign picks the key and the size the count: -3 gives "Up x3", 2 gives "Down x2", 0 gives
    // "Down x0".
    const int times = number < 0 ? -number : number;
    return (number < 0 ? "Up x" : "Down x") + std::to_string(times);
}

std::string PickWords(const UserAction& a) {
    // Here how is read as a Pick, and number as the entry or the signed presses or wheel steps.
    switch (static_cast<Pick>(a.how)) {
        case Pick::PopupClick: return "open " + Quoted(a.target) + " and click entry " + std::to_string(a.number);
        case Pick::PopupKeys: return "open " + Quoted(a.target) + ", press " + Presses(a.number) + " and Return";
        case Pick::Wheel: return "turn the wheel " + std::to_string(a.number) + " over " + Quoted(a.target);
        case Pick::OpenAndEscape: return "open " + Quoted(a.target) + " and press Escape";
    }
    return "?";
}

std::string Entry(const UserAction& a, const std::string& where) {
    // When no clicked field is recorded, a click away reads in the generic words of LeaveWords.
    const std::string leave = a.how == int(Leave::ClickOtherField) && !a.clickedField.empty()
                                  ? "leave with a click on " + Quoted(a.clickedField)
                                  : LeaveWords(a.how);
    // Empty text means the field is cleared, with no typing or pasting named.
    if (a.text.empty()) return "empty " + where + " and " + leave;
    return std::string(a.paste ? "paste " : "type ") + Quoted(a.text) + " into " + where + " and " + leave;
}

std::string Words(const UserAction& a) {
    const std::string target = Quoted(a.target);
    switch (a.kind) {
        case ActionKind::AmountEntry:
        case ActionKind::NameEntry:
        case ActionKind::DescriptionEntry:
        case ActionKind::OverrideEntry:
        case ActionKind::CreditText:
        case ActionKind::WageEntry: return Entry(a, target);
        case ActionKind::IncomeFlagClick:
        case ActionKind::OverrideBoxClick:
        case ActionKind::FreezeClick:
        case ActionKind::CommandClick:
        case ActionKind::WageUseThis:
        case ActionKind::OverridesClear: return "click " + target;
        case ActionKind::ListPick:
        case ActionKind::CreditListPick: return PickWords(a);
        case ActionKind::PeriodAnswer:
            // Only 0, 1 and 2 have their own words; any other how is read as a click in the
            // sections list.
            switch (a.how) {
                case 0: return "period question: press " + Presses(a.number) + " and Return";
                case 1: return "period question: press " + Presses(a.number) + " only";
                case 2: return "period question: click entry " + std::to_string(a.number);
                default: return "period question: click sections entry " + std::to_string(a.number);
            }
        case ActionKind::SectionClick: return "click sections entry " + std::to_string(a.number);
        case ActionKind::SectionArrows: return "press " + Presses(a.number) + " in the sections list";
        case ActionKind::WheelOver: return "turn the wheel " + std::to_string(a.number) + " over " + target;
        case ActionKind::SupportAmountClick: return "click the support amount";
        case ActionKind::ActivateMainScreen: return "click into the main screen";
        case ActionKind::EscapeOnMainScreen: return "press Escape on the main screen";
        case ActionKind::WageClose:
        case ActionKind::OverridesClose:
        // For the three closing kinds, how 0 is a click on the target and any other value is
        // Escape.
        case ActionKind::CreditsClose: return a.how == 0 ? "click " + target : "press Escape in " + target;
        case ActionKind::SchoolDistrictTyped: return "type " + Quoted(a.text) + " into " + target;
        case ActionKind::FileOpen: return "file panel: click OPEN A FILE";
        case ActionKind::FileSave: return "file panel: click SAVE A FILE";
        case ActionKind::FileSaveWithPassword:
            return "file panel: tick Password Protect, click SAVE A FILE, untick it";
        case ActionKind::SwitchWhileTyping:
            return "type " + Quoted(a.text) + " into " + target + ", leave nothing, turn to the wage calculator and " +
                   (a.how == 0 ? "click Use This for parent " + std::to_string(a.number)
                               : "type into its entry " + std::to_string(a.number));
        case ActionKind::RuleAfterList:
            return "in " + target + " press " + Presses(a.number) +
                   " in the child care count, then enter and leave the expense with Tab";
        // Only the parity of number is shown as the parent: 5 gives parent 1.
        case ActionKind::OpenOddFile: return "file panel: open odd file " + std::to_string(a.how) + " (parent " +
                                             std::to_string(a.number % 2) + ")";
        case ActionKind::FormsEdit:
        case ActionKind::AffidavitEdit:
            // For forms and affidavit edits, how is the field, and paste means Add is clicked, not
            // that the text is pasted.
            return std::string(a.kind == ActionKind::FormsEdit ? "forms information" : "affidavit") +
                   ": section " + std::to_string(a.number) + ", type " + Quoted(a.text) + " into field " +
                   std::to_string(a.how) + ", leave with Tab" + (a.paste ? ", click Add" : "") +
                   ", return and come back";
    }
    // A kind outside the enum still gets an answer.
    return "?";
}

}  // namespace

std::string Describe(const UserAction& action) {
    // Answers are appended after two spaces in brackets, and left off entirely when they describe
    // as empty.
    const std::string answers = action.answers.Describe();
    return Words(action) + (answers.empty() ? "" : "  [" + answers + "]");
}

}  // namespace qm::ui::testing
