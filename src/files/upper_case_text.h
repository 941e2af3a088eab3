// File names in messages are shown in capital letters, as users of the
// program have always seen them.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// UTF-8 text with its ASCII and Latin letters in capitals; other characters
// unchanged.
std::string UpperCaseText(std::string_view utf8);

}  // namespace qm
