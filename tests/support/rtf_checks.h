// Checks of generated document text.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace qm::testing {

// Every "{" has its "}", no group closes before it opens, and escaped braces
// ("\{", "\}") do not count.
bool BracesBalanced(std::string_view rtf);

// Whether `piece` occurs in `text`; on failure the message shows the piece
// and the text around the longest start of it that does occur.
::testing::AssertionResult Contains(std::string_view text, std::string_view piece);
::testing::AssertionResult Lacks(std::string_view text, std::string_view piece);

}  // namespace qm::testing
