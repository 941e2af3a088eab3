/*
 * Builds the random user actions of the window test. The constructor sorts the main screen's input
 * names by widget type into lists. Next asks Draw for an action and draws again while the action
 * is excluded. Draw first favours whatever question or side window is open, then makes a weighted
 * pick among the maker methods. Each maker fills a UserAction's kind, target, text, how and
 * number, taking its texts from the constant tables below. Draws are made in a fixed order, so the
 * same random sequence gives the same actions.
 */
#include "support/action_catalogue.h"

#include <QCheckBox>
#include <QListWidget>

#include "ui/guards/amount_line_edit.h"
#include "ui/main_screen/choice_list.h"
#include "ui/main_screen/main_screen.h"

namespace qm::ui::testing {
namespace {

using Texts = std::vector<std::string>;

// Amounts typed into main-screen fields, running from empty and zero to very long and malformed
// text.
const Texts kAmounts = {"",      "0",     "50",      "1200",     "2500",         "30000",
                        "45000.5", "12.5", "99999999", "123456789012", "12.5.a-3", "7"};
// Clipboard texts used instead of kAmounts when an AmountEntry is drawn as a paste.
const Texts kPastedAmounts = {"$1,234.50 a month", "40000", "letters only", "2,500"};
const Texts kNames = {"", "Dale", "Anne", "Custodial", "Pat O'Neil", "Alexandra Konstantinopoulou-Smythe"};
const Texts kDescriptions = {"", "Rent", "Bonus", "Trust income"};
// The empty text appears twice, so it is drawn 2 times in 7.
const Texts kOverrideTexts = {"", "", "0", "0x-", "100", "2500.50", "99999"};
const Texts kCreditDescriptions = {"", "Renter credit", "Fuel"};
const Texts kCreditAmounts = {"", "0", "150", "1000.5", "123456789"};
const Texts kWageTexts = {"", "40", "12.50", "5", "18.75", "0", "60", "123456789"};
const Texts kDistricts = {"", "Ad", "Adel", "zzz"};
// Repeats act as weights: out of 10 picks, splitButton gets 3, reverseButton and startOverButton 2
// each, and each other button 1.
const Texts kCommands = {"splitButton",     "splitButton",          "splitButton",
                         "reverseButton",   "reverseButton",        "startOverButton",
                         "startOverButton", "ipersNoncustodialButton", "ipersCustodialButton",
                         "analysisButton"};
// Section rows a SectionClick may target; row 10 is not among them.
const std::vector<int> kSectionRows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
// Amounts for SwitchWhileTyping; every one is non-empty.
const Texts kSwitchAmounts = {"50", "1200", "2500", "30000", "45000.5", "7"};
const Texts kWindowTexts = {"", "Polk", "12", "1500", "Smith & Sons", "03/04/1999", "Jr."};

// A side window's closing: its button (how 0) or Escape (how 1).
UserAction CloseAction(RandomSource& random, ActionKind kind, std::string button) {
    // Targets the side window's close button named by `button`.
    UserAction action;
    action.kind = kind;
    action.target = std::move(button);
    action.how = random.Below(2);
    return action;
}

// Suffix naming a party in side-window object names: 0 gives "NC", any other value "C".
const char* Side(int party) { return party == 0 ? "NC" : "C"; }

// Builds an action with only its kind and target set; every other maker starts from this.
UserAction Action(ActionKind kind, std::string target = {}) {
    UserAction action;
    action.kind = kind;
    action.target = std::move(target);
    return action;
}

// A text entry and how it is left; `sideWindow` leaves with Return instead
// of a click in the sections list.
UserAction Entry(RandomSource& random, ActionKind kind, std::string target, const Texts& texts,
                 bool sideWindow) {
    // Draws the text first, then the leave roll, then the number, always in that order.
    UserAction action = Action(kind, std::move(target));
    action.text = random.Pick(texts);
    const int roll = random.Below(4);
    // With rolls 0 to 3, rolls 0 and 1 leave by Tab (half the time), roll 2 by Return or a
    // sections click, and roll 3 by clicking another field.
    action.how = int(roll < 2 ? Leave::Tab : roll == 2 ? (sideWindow ? Leave::Return : Leave::ClickSections)
                                                        : Leave::ClickOtherField);
    // Drawn even for callers that then overwrite `how`, so the number of draws stays the same.
    action.number = random.Below(40);
    return action;
}

// A pick from a list, made in one of four ways, with the number each way needs.
UserAction ListPickOf(RandomSource& random, ActionKind kind, std::string target) {
    UserAction action = Action(kind, std::move(target));
    // Of ten rolls, 0 to 3 give a popup click, 4 to 6 popup keys, 7 and 8 the wheel, and 9 opening
    // then Escape.
    const int roll = random.Below(10);
    const Pick pick = roll < 4 ? Pick::PopupClick : roll < 7 ? Pick::PopupKeys : roll < 9 ? Pick::Wheel
                                                                                          : Pick::OpenAndEscape;
    action.how = int(pick);
    switch (pick) {
        case Pick::PopupClick: action.number = random.Below(20); break;
        case Pick::PopupKeys: action.number = random.Between(-3, 3); break;
        // The wheel always moves by 1 or 2 steps, up or down, never 0.
        case Pick::Wheel: action.number = random.Percent(50) ? random.Between(1, 2) : -random.Between(1, 2); break;
        // Opening and escaping needs no number, so none is drawn.
        case Pick::OpenAndEscape: break;
    }
    return action;
}

// Picks one of `choices` by weight.
template <typename Choice>
const Choice& Weighted(RandomSource& random, const std::vector<std::pair<int, Choice>>& choices) {
    // Sums the weights, rolls below the sum, then walks the choices and subtracts weights until
    // the roll falls inside one.
    int total = 0;
    for (const auto& [weight, choice] : choices) total += weight;
    int roll = random.Below(total);
    for (const auto& [weight, choice] : choices) {
        // With weights 60, 10, 15, 15 and a roll of 72: 72 is not below 60, leaving 12; 12 is not
        // below 10, leaving 2; 2 is below 15, so the third choice wins.
        if (roll < weight) return choice;
        roll -= weight;
    }
    // Fallback should the loop finish without a winner.
    return choices.back().second;
}

bool Shown(MainScreen& window, const char* objectName) {
    // Looks the widget up by object name; a missing widget counts as not shown.
    QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(objectName));
    return widget && widget->isVisible();
}

}  // namespace

// The names here are the ones that Exclude and the signatures of failures use.
std::string KindName(ActionKind kind) {
    static const char* const names[] = {
        "AmountEntry",      "NameEntry",     "DescriptionEntry", "IncomeFlagClick",    "ListPick",
        "PeriodAnswer",     "SectionClick",  "SectionArrows",    "WheelOver",          "CommandClick",
        "SupportAmountClick", "ActivateMainScreen", "EscapeOnMainScreen", "WageEntry", "WageUseThis", "WageClose",
        "OverrideEntry",    "OverrideBoxClick", "OverridesClear", "OverridesClose",    "CreditText",
        "CreditListPick",   "SchoolDistrictTyped", "FreezeClick", "CreditsClose",      "FileOpen",
        "FileSave",         "FileSaveWithPassword", "SwitchWhileTyping", "RuleAfterList", "OpenOddFile",
        "FormsEdit",        "AffidavitEdit"};
    // Indexes by the enum's value, so the array must list the names in ActionKind's declaration
    // order.
    return names[static_cast<int>(kind)];
}

// The window must have a child named "inputArea", since it is used without a check.
ActionCatalogue::ActionCatalogue(MainScreen& window) {
    QWidget* area = window.findChild<QWidget*>(QStringLiteral("inputArea"));
    // Walks every descendant of the input area, not only direct children.
    for (QWidget* input : area->findChildren<QWidget*>()) {
        const std::string name = input->accessibleName().toStdString();
        // Inputs without an accessible name are never targeted.
        if (name.empty()) continue;
        // The checks run in this order, so a widget that matches several casts goes only into the
        // first matching list.
        if (qobject_cast<AmountLineEdit*>(input)) {
            amounts_.push_back(name);
        } else if (qobject_cast<ChoiceList*>(input)) {
            lists_.push_back(name);
        } else if (qobject_cast<QCheckBox*>(input)) {
            incomeFlags_.push_back(name);
        } else if (qobject_cast<QLineEdit*>(input)) {
            (name.find("Parent Name") != std::string::npos ? names_ : descriptions_).push_back(name);
        }
    }
}

// Exclusion matches either the kind's name alone or the name plus ":" plus the target.
UserAction ActionCatalogue::Next(RandomSource& random, MainScreen& window) const {
    const auto excluded = [this](const UserAction& action) {
        const std::string kind = KindName(action.kind);
        return excluded_.count(kind) > 0 || excluded_.count(kind + ":" + action.target) > 0;
    };
    UserAction action = Draw(random, window);
    // Redraws at most 1000 times; after that the last draw is returned even if it is excluded, so
    // excluding everything cannot loop forever.
    for (int tries = 0; tries < 1000 && excluded(action); ++tries) action = Draw(random, window);
    return action;
}

UserAction ActionCatalogue::Draw(RandomSource& random, MainScreen& window) const {
    // What is open now draws more of the actions there.
    if (window.periodQuestionOpen() && random.Percent(55)) return PeriodAnswer(random);
    // An open side window draws its own action half the time; otherwise the draw falls through to
    // the general weighting.
    if (Shown(window, "programOverridesWindow") && random.Percent(50)) return OverridesAction(random);
    if (Shown(window, "additionalCreditsWindow") && random.Percent(50)) return CreditsAction(random);
    if (Shown(window, "wageCalculatorWindow") && random.Percent(30)) return WageCalculatorAction(random);
    if (Shown(window, "filePanel") && random.Percent(30)) return FilePanelAction(random);
    using Maker = UserAction (ActionCatalogue::*)(RandomSource&) const;
    // The weights sum to 106, so main-screen actions come about 70 times in 106; a side window's
    // maker may be drawn even while that window is closed.
    const Maker maker = Weighted<Maker>(random, {{70, &ActionCatalogue::MainScreenAction},
                                                 {7, &ActionCatalogue::WageCalculatorAction},
                                                 {8, &ActionCatalogue::OverridesAction},
                                                 {8, &ActionCatalogue::CreditsAction},
                                                 {7, &ActionCatalogue::FilePanelAction},
                                                 {6, &ActionCatalogue::AcrossWindowsAction}});
    // Calls the chosen member function on this catalogue.
    return (this->*maker)(random);
}

// Static because it uses no input lists.
UserAction ActionCatalogue::PeriodAnswer(RandomSource& random) {
    UserAction action = Action(ActionKind::PeriodAnswer);
    // Answer kind 0 comes 60 times in 100, 1 comes 10 times, and 2 and 3 come 15 each.
    action.how = Weighted<int>(random, {{60, 0}, {10, 1}, {15, 2}, {15, 3}});
    // Kinds 0 and 1 take a number from Between(-1, 4); kinds 2 and 3 take one from Below(12).
    action.number = action.how <= 1 ? random.Between(-1, 4) : random.Below(12);
    return action;
}

UserAction ActionCatalogue::MainScreenAction(RandomSource& random) const {
    // The weights sum to 92; typed amounts (28) and list picks (22) make up more than half of the
    // draws.
    const ActionKind kind = Weighted<ActionKind>(random, {{28, ActionKind::AmountEntry},
                                                          {4, ActionKind::NameEntry},
                                                          {4, ActionKind::DescriptionEntry},
                                                          {8, ActionKind::IncomeFlagClick},
                                                          {22, ActionKind::ListPick},
                                                          {5, ActionKind::SectionClick},
                                                          {2, ActionKind::SectionArrows},
                                                          {3, ActionKind::WheelOver},
                                                          {12, ActionKind::CommandClick},
                                                          {1, ActionKind::SupportAmountClick},
                                                          {2, ActionKind::ActivateMainScreen},
                                                          {1, ActionKind::EscapeOnMainScreen}});
    switch (kind) {
        case ActionKind::AmountEntry: {
            // Paste is decided first, because it chooses which text table Entry draws from.
            const bool paste = random.Percent(15);
            UserAction action = Entry(random, kind, random.Pick(amounts_), paste ? kPastedAmounts : kAmounts, false);
            action.paste = paste;
            return action;
        }
        case ActionKind::NameEntry: return Entry(random, kind, random.Pick(names_), kNames, false);
        case ActionKind::DescriptionEntry: return Entry(random, kind, random.Pick(descriptions_), kDescriptions, false);
        case ActionKind::IncomeFlagClick: return Action(kind, random.Pick(incomeFlags_));
        case ActionKind::ListPick: return ListPickOf(random, kind, random.Pick(lists_));
        case ActionKind::SectionClick: {
            UserAction action = Action(kind);
            action.number = random.Pick(kSectionRows);
            return action;
        }
        case ActionKind::SectionArrows: {
            UserAction action = Action(kind);
            action.number = random.Percent(50) ? random.Between(1, 3) : -random.Between(1, 3);
            return action;
        }
        case ActionKind::WheelOver: {
            // The amount name is drawn as an argument before the weighting, whichever target then
            // wins, so each WheelOver makes the same number of draws.
            UserAction action = Action(kind, Weighted<std::string>(random, {{2, "Sections"},
                                                                           {2, "Income period"},
                                                                           {1, random.Pick(amounts_)}}));
            // One wheel step, up or down.
            action.number = random.Percent(50) ? 1 : -1;
            return action;
        }
        case ActionKind::CommandClick: return Action(kind, random.Pick(kCommands));
        case ActionKind::EscapeOnMainScreen: {
            // Esc asks to leave the program; the run goes on only on No.
            UserAction action = Action(kind);
            // Pre-set answers keep Run from answering at random, so the run can continue after the
            // exit question.
            action.answers.yesNo = {false};
            return action;
        }
        // SupportAmountClick and ActivateMainScreen need neither a target nor a number.
        default: return Action(kind);
    }
}

UserAction ActionCatalogue::WageCalculatorAction(RandomSource& random) const {
    // The party is drawn before the switch, even for the close case that does not use it.
    const int party = random.Below(2);
    // Of eight rolls, 0 and 1 use a party's result, 2 closes, and 3 to 7 type a wage.
    switch (random.Below(8)) {
        case 0:
        case 1: return Action(ActionKind::WageUseThis, "useThis" + std::to_string(party));
        case 2: {
            return CloseAction(random, ActionKind::WageClose, "returnButton");
        }
        default: {
            // For example, "wageEntry2_1" is the third entry for party 1.
            const std::string entry = "wageEntry" + std::to_string(random.Below(4)) + "_" + std::to_string(party);
            UserAction action = Entry(random, ActionKind::WageEntry, entry, kWageTexts, true);
            // Overrides the leave way Entry drew; Entry's roll still happens, so the random
            // sequence is unchanged.
            action.how = int(Leave::Tab);
            return action;
        }
    }
}

UserAction ActionCatalogue::OverridesAction(RandomSource& random) const {
    // Of ten rolls, 0 clicks a box, 1 clears, 2 closes, and 3 to 9 type into an override field.
    switch (random.Below(10)) {
        case 0:
            return Action(ActionKind::OverrideBoxClick,
                          random.Pick(Texts{"spouseOption0", "spouseOption1", "keepSpousalSupportTaxable"}));
        case 1: return Action(ActionKind::OverridesClear, "clearButton");
        case 2: {
            return CloseAction(random, ActionKind::OverridesClose, "doneButton");
        }
        default: {
            // For example, "override7_0" is row 7, column 0.
            const std::string field = "override" + std::to_string(random.Below(10)) + "_" + std::to_string(random.Below(2));
            return Entry(random, ActionKind::OverrideEntry, field, kOverrideTexts, true);
        }
    }
}

UserAction ActionCatalogue::CreditsAction(RandomSource& random) const {
    // The side is drawn first and used by the list, typed-district and text-field cases.
    const char* side = Side(random.Below(2));
    // Of ten rolls, 0 and 1 pick from a list, 2 types a district, 3 freezes, 4 closes, and 5 to 9
    // type into a text field.
    switch (random.Below(10)) {
        case 0:
        case 1:
            return ListPickOf(random, ActionKind::CreditListPick,
                              std::string(random.Percent(50) ? "dependents17" : "schoolDistrict") + side);
        case 2: {
            UserAction action = Action(ActionKind::SchoolDistrictTyped, std::string("schoolDistrict") + side);
            action.text = random.Pick(kDistricts);
            return action;
        }
        case 3: return Action(ActionKind::FreezeClick, "freezeChildTaxCredit");
        case 4: {
            return CloseAction(random, ActionKind::CreditsClose, "returnButton");
        }
        default: {
            const bool amount = random.Percent(60);
            // For example, an amount on the federal side for party 0 gives "federalAmountNC"; 60
            // in 100 of these fields are amounts.
            const std::string field = std::string(random.Percent(50) ? "federal" : "state") +
                                      (amount ? "Amount" : "Description") + side;
            return Entry(random, ActionKind::CreditText, field, amount ? kCreditAmounts : kCreditDescriptions, true);
        }
    }
}

UserAction ActionCatalogue::AcrossWindowsAction(RandomSource& random) const {
    // The weights sum to 100.
    const ActionKind kind = Weighted<ActionKind>(random, {{30, ActionKind::SwitchWhileTyping},
                                                          {20, ActionKind::RuleAfterList},
                                                          {15, ActionKind::OpenOddFile},
                                                          {20, ActionKind::FormsEdit},
                                                          {15, ActionKind::AffidavitEdit}});
    UserAction action = Action(kind);
    switch (kind) {
        case ActionKind::SwitchWhileTyping:
            action.target = random.Pick(amounts_);
            action.text = random.Pick(kSwitchAmounts);
            // For SwitchWhileTyping, `how` takes one of two ways and `number` is drawn from
            // Below(8).
            action.how = random.Below(2);
            action.number = random.Below(8);
            break;
        case ActionKind::RuleAfterList:
            action.target = random.Percent(50) ? "noncustodial" : "custodial";
            // 70 in 100 draws use -9; the others use Between(-2, 2).
            action.number = random.Percent(70) ? -9 : random.Between(-2, 2);
            break;
        case ActionKind::OpenOddFile:
            // `how` selects which odd value WriteOddFile writes; kOddFileKinds matches that
            // switch's four cases plus its default.
            action.how = random.Below(kOddFileKinds);
            // WriteOddFile reads the parity of this number: even edits the NC parent, odd the C
            // parent.
            action.number = random.Below(2);
            // The file question is answered with the odd file's name, so the open dialog selects
            // it.
            action.answers.files = {std::string(kOddFileName)};
            break;
        // Covers FormsEdit and AffidavitEdit.
        default:
            action.number = random.Below(40);
            action.how = random.Below(12);
            action.text = random.Pick(kWindowTexts);
            action.paste = random.Percent(50);  // the affidavit's lists: then Add
            break;
    }
    return action;
}

UserAction ActionCatalogue::FilePanelAction(RandomSource& random) const {
    // A password costs a slow digest at every save and opening: rare.
    return Action(Weighted<ActionKind>(random, {{100, ActionKind::FileOpen},
                                                {80, ActionKind::FileSave},
                                                {1, ActionKind::FileSaveWithPassword}}));
}

}  // namespace qm::ui::testing
