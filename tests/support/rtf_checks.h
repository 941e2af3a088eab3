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

// The text between the first `from` and the next `to` after it (empty when
// either is missing).
std::string_view Between(std::string_view text, std::string_view from, std::string_view to);

}  // namespace qm::testing
