// Shortens a failing list of actions by delta debugging: first the shortest
// failing tail, then chunks and finally single actions are left out for as
// long as the shorter list still fails the same way. Each try replays on a
// fresh program, so the budget of tries bounds the time.
#pragma once

#include <functional>
#include <vector>

#include "support/user_action.h"

namespace qm::ui::testing {

using StillFails = std::function<bool(const std::vector<UserAction>&)>;

struct ShrinkResult {
    std::vector<UserAction> actions;
    int tries = 0;
    bool budgetSpent = false;  // the list may shrink further
};

ShrinkResult ShrinkActions(std::vector<UserAction> actions, const StillFails& stillFails, int maxTries);

}  // namespace qm::ui::testing
