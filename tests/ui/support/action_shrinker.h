// Shortens a failing list of actions by delta debugging: first the shortest
// failing tail, then chunks and finally single actions are left out for as
// long as the shorter list still fails the same way. Each try replays on a
// fresh program; the budget counts the actions replayed (a fresh program
// counting as kProgramCost actions), which bounds the time.
#pragma once

#include <functional>
#include <vector>

#include "support/user_action.h"

namespace qm::ui::testing {

using StillFails = std::function<bool(const std::vector<UserAction>&)>;

// Starting a program costs about as much as this many actions.
inline constexpr long kProgramCost = 50;

struct ShrinkResult {
    std::vector<UserAction> actions;
    int tries = 0;
    long actionsReplayed = 0;  // with kProgramCost for each try
    bool budgetSpent = false;  // the list may shrink further
};

ShrinkResult ShrinkActions(std::vector<UserAction> actions, const StillFails& stillFails, long budget);

}  // namespace qm::ui::testing
