// Finding the line a typed description names: the descriptions are compared
// without their surrounding spaces and without regard to letter case.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Whether two descriptions name the same line ("  home " and "Home" do).
bool SameDescription(std::string_view a, std::string_view b);

// The position of the first line whose description (as `descriptionOf`
// reads it) matches; -1 for none or for an empty description. Lines that
// are only `secondChoice` are found when no other line matches.
int FindLine(const std::vector<std::string>& lines, std::string_view description,
             std::string (*descriptionOf)(std::string_view line),
             const std::function<bool(std::string_view line)>& secondChoice = {});

}  // namespace qm
