// One user action of the randomized window test, kept as data so that a
// failing run can be replayed and shortened: what was done, to which input
// (named by its accessible name or object name), with which text or counts,
// and the answers its questions got.
#pragma once

#include <string>

#include "support/random_dialogs.h"

namespace qm::ui::testing {

enum class ActionKind {
    // Main screen
    AmountEntry,        // type or paste into an amount field, then leave it
    NameEntry,          // type a parent's name, then leave it
    DescriptionEntry,   // type an other-income description, then leave it
    IncomeFlagClick,    // click one of the four tax boxes of an other-income line
    ListPick,           // a count or choice list: popup click, popup keys, wheel, or open and Escape
    PeriodAnswer,       // the income period question: arrows and Return, a click on an entry or in the sections list
    SectionClick,       // a click on an entry of the sections list
    SectionArrows,      // Up/Down in the sections list
    WheelOver,          // a wheel turn over a widget that is not a list entry picker
    CommandClick,       // Split, Reverse, Start Over, the IPERS buttons
    SupportAmountClick, // the support figure's help message
    ActivateMainScreen, // the user clicks back into the main screen
    EscapeOnMainScreen, // Esc: the exit question, answered No
    // Wage calculator
    WageEntry,
    WageUseThis,
    WageClose,          // Return button or Escape
    // Program Overrides
    OverrideEntry,
    OverrideBoxClick,   // a spouse option or keep spousal support taxable
    OverridesClear,
    OverridesClose,     // Done or Escape
    // Additional Tax Credits
    CreditText,         // a description or an amount, then leave it
    CreditListPick,     // dependents seventeen and older or the school district
    SchoolDistrictTyped,
    FreezeClick,
    CreditsClose,       // RETURN or Escape
    // File panel
    FileOpen,
    FileSave,
    FileSaveWithPassword,  // tick Password Protect, save, untick
    // Across windows
    SwitchWhileTyping,  // type into a main-screen amount, turn to the wage calculator and act there
    RuleAfterList,      // a child care count picked, then its expense entered and left unchanged
    OpenOddFile,        // open a file whose values the screen's rules would not make (how: which)
    FormsEdit,          // type into a field of the forms information, leave it, come back
    AffidavitEdit,      // type into a field of the affidavit (and Add), leave it, come back
};

// How a text entry is left.
enum class Leave { Tab, Return, ClickSections, ClickOtherField };
// How an entry of a list is picked.
enum class Pick { PopupClick, PopupKeys, Wheel, OpenAndEscape };

struct UserAction {
    ActionKind kind = ActionKind::ActivateMainScreen;
    std::string target;  // accessible name (main screen) or object name (side windows)
    std::string text;    // typed or pasted
    int number = 0;      // entry, presses or wheel steps (negative: up)
    int how = 0;         // Leave, Pick, or the kind's own variant
    bool paste = false;  // the text goes in through the clipboard
    DialogueAnswers answers;
    // Filled in when it ran: the field a click left it for (only shown).
    std::string clickedField;
};

// The action in words, with the answers its questions got, e.g.
// `type "2500" into "Wage Income noncustodial" and leave with Tab`.
std::string Describe(const UserAction& action);

}  // namespace qm::ui::testing
