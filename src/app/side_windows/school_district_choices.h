// The entries of the two school district lists of the additional credits
// window: the lines of the data folder's surtax list, sorted. A missing,
// unreadable or damaged list gives no entries and no message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A list larger than this is not a district list.
inline constexpr std::size_t kMaxSchoolDistrictListBytes = 1u << 20;

std::vector<std::string> SchoolDistrictChoices(std::string_view dataPath);

}  // namespace qm
