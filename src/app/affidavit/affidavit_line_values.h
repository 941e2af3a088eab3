// How a value read out of a list line shows in an entry field.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// An asset value of a clicked line: "Unknown" as it is, anything else as the
// number in it, "###0.00" (a blank field shows 0.00).
std::string AssetValueShown(std::string_view field);

// An installment amount of a matched or clicked line: the number in it,
// "###0.00" (an empty amount shows 0.00).
std::string InstallmentAmountShown(std::string_view field);

}  // namespace qm
