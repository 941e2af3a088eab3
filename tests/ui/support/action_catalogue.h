// Every user action the randomized window test can take, and how often: a
// weighted draw over the main screen's inputs (named as the window names
// them), its commands, the period question while it is open, and the side
// windows and the file panel.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/random_source.h"
#include "support/user_action.h"

namespace qm::ui {
class MainScreen;
}

namespace qm::ui::testing {

class ActionCatalogue {
public:
    // Reads the names of the main screen's inputs from a window as built.
    explicit ActionCatalogue(MainScreen& window);

    // Kinds never drawn, to look past a known fault: a kind's name (see
    // KindName) or a name and a target, e.g. "CommandClick:splitButton".
    void Exclude(std::set<std::string> kinds) { excluded_ = std::move(kinds); }

    // The next action for the screen as it is now. Questions it will meet are
    // answered when it runs.
    UserAction Next(RandomSource& random, MainScreen& window) const;

private:
    UserAction Draw(RandomSource& random, MainScreen& window) const;
    UserAction MainScreenAction(RandomSource& random) const;
    UserAction WageCalculatorAction(RandomSource& random) const;
    UserAction OverridesAction(RandomSource& random) const;
    UserAction CreditsAction(RandomSource& random) const;
    UserAction FilePanelAction(RandomSource& random) const;
    UserAction AcrossWindowsAction(RandomSource& random) const;
    static UserAction PeriodAnswer(RandomSource& random);

    std::vector<std::string> amounts_;
    std::vector<std::string> names_;
    std::vector<std::string> descriptions_;
    std::vector<std::string> incomeFlags_;
    std::vector<std::string> lists_;
    std::set<std::string> excluded_;
};

// The files OpenOddFile writes into the cases folder before opening one.
inline constexpr const char* kOddFileName = "odd-values.qmk";
inline constexpr int kOddFileKinds = 5;

// The kind's name as written in QM_RANDOM_ACTIONS_EXCLUDE, e.g. "ListPick".
std::string KindName(ActionKind kind);

}  // namespace qm::ui::testing
