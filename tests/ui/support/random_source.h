// The random numbers of the randomized window test: one generator per seed,
// drawn with plain modulo arithmetic so a seed gives the same actions with
// every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qm::ui::testing {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // 0 .. n-1 (0 when n is 0).
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // Between low and high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int chance) { return Below(100) < chance; }
    template <typename T>
    const T& Pick(const std::vector<T>& from) { return from[static_cast<std::size_t>(Below(int(from.size())))]; }

private:
    std::mt19937_64 engine_;
};

}  // namespace qm::ui::testing
