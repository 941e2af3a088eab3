// The two parents of a case. Every per-parent value exists once per party,
// the noncustodial parent's always first.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qm {

enum class Party { NC = 0, C = 1 };

inline constexpr std::array<Party, 2> kParties = {Party::NC, Party::C};

constexpr std::size_t Index(Party p) { return static_cast<std::size_t>(p); }
constexpr Party Other(Party p) { return p == Party::NC ? Party::C : Party::NC; }

// "NC" or "C": the codes files and the forms information store.
constexpr std::string_view PartyCode(Party p) { return p == Party::NC ? "NC" : "C"; }

// " noncustodial" or " custodial": what follows the label in the accessible
// name of each input of a per-parent pair.
constexpr std::string_view PartySuffix(Party p) { return p == Party::NC ? " noncustodial" : " custodial"; }

}  // namespace qm
