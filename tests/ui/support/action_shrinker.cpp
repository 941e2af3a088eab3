/*
 * Shrinks a failing action list in three passes over one Shrinker that holds the replay budget:
 * the shortest failing tail, then ddmin chunk removal, then single removals. Every candidate goes
 * through Fails, which charges its length plus kProgramCost. Once a candidate would exceed the
 * budget, Fails reports it as not failing and marks the budget spent, so each pass keeps what it
 * has and stops.
 */
#include "support/action_shrinker.h"

#include <algorithm>

namespace qm::ui::testing {
namespace {

class Shrinker {
public:
    Shrinker(const StillFails& stillFails, long budget) : stillFails_(stillFails), budget_(budget) {}

    // Example: with budget 1000 and 960 already replayed, a 10-action candidate costs 60 and would
    // reach 1020, so it is not run and counts as not failing.
    bool Fails(const std::vector<UserAction>& candidate) {
        const long cost = long(candidate.size()) + kProgramCost;
        if (replayed_ + cost > budget_) {
            spent_ = true;
            return false;
        }
        replayed_ += cost;
        ++tries_;
        return stillFails_(candidate);
    }
    bool spent() const { return spent_; }
    int tries() const { return tries_; }
    long replayed() const { return replayed_; }

    // The failure usually needs only the last few actions.
    void ShortestTail(std::vector<UserAction>& actions) {
        // Lengths run 1, 2, 4, 8 and so on, always shorter than the list. For 10 actions the tails
        // of 1, 2, 4 and 8 are tried, and the first that fails is kept; if none fails, the list
        // stays whole.
        for (std::size_t length = 1; length < actions.size(); length *= 2) {
            std::vector<UserAction> tail(actions.end() - std::ptrdiff_t(length), actions.end());
            if (Fails(tail)) {
                actions = std::move(tail);
                return;
            }
        }
    }

    // Classic ddmin on complements: leave out one of n chunks at a time.
    void LeaveOutChunks(std::vector<UserAction>& actions) {
        std::size_t chunks = 2;
        while (actions.size() >= 2 && !spent()) {
            const std::size_t size = actions.size();
            chunks = std::min(chunks, size);
            bool removed = false;
            for (std::size_t chunk = 0; chunk < chunks && !removed; ++chunk) {
                // Bounds split the list evenly by integer division: 5 actions in 2 chunks give
                // [0,2) and [2,5).
                const std::size_t begin = size * chunk / chunks;
                const std::size_t end = size * (chunk + 1) / chunks;
                std::vector<UserAction> rest(actions.begin(), actions.begin() + std::ptrdiff_t(begin));
                rest.insert(rest.end(), actions.begin() + std::ptrdiff_t(end), actions.end());
                if (Fails(rest)) {
                    actions = std::move(rest);
                    chunks = std::max<std::size_t>(chunks - 1, 2);
                    removed = true;
                }
            }
            if (removed) continue;
            // With one action per chunk, nothing smaller is left to try.
            if (chunks >= size) break;
            chunks = std::min(size, chunks * 2);
        }
    }

    // Each single action once more, from the end.
    void LeaveOutSingles(std::vector<UserAction>& actions) {
        // Going down from the end keeps the indexes below i valid after an erase, and at least one
        // action always remains.
        for (std::size_t i = actions.size(); i-- > 0 && actions.size() > 1 && !spent();) {
            std::vector<UserAction> rest = actions;
            rest.erase(rest.begin() + std::ptrdiff_t(i));
            if (Fails(rest)) actions = std::move(rest);
        }
    }

private:
    const StillFails& stillFails_;
    long budget_;
    long replayed_ = 0;
    int tries_ = 0;
    bool spent_ = false;
};

}  // namespace

ShrinkResult ShrinkActions(std::vector<UserAction> actions, const StillFails& stillFails, long budget) {
    Shrinker shrinker(stillFails, budget);
    shrinker.ShortestTail(actions);
    shrinker.LeaveOutChunks(actions);
    shrinker.LeaveOutSingles(actions);
    return {std::move(actions), shrinker.tries(), shrinker.replayed(), shrinker.spent()};
}

}  // namespace qm::ui::testing
