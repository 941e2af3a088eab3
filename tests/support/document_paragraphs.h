// A document's paragraphs as a court reads them: the text only, a tab as
// "\t", read with the program's own RTF tokenizer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qm::testing {

// Every paragraph ended by "\par" (or the last one, if it has text); a page
// break also ends one. Font and colour tables are left out, \'xx and \uN
// come out as UTF-8.
std::vector<std::string> Paragraphs(std::string_view rtf);

// The first paragraph that contains `piece`; empty when none does.
std::string ParagraphWith(std::string_view rtf, std::string_view piece);

// The paragraphs from the first one that contains `from` up to, not
// including, the next one that contains `to` (to the end without one).
std::vector<std::string> ParagraphsBetween(std::string_view rtf, std::string_view from, std::string_view to);

// Whether any paragraph contains `piece`.
bool AnyContains(const std::vector<std::string>& paragraphs, std::string_view piece);

// Whether `expected` is one of the paragraphs, and, for the second, whether
// the `expected` paragraphs follow each other in that order; a failure shows
// the paragraphs.
::testing::AssertionResult HasParagraph(const std::vector<std::string>& paragraphs, std::string_view expected);
::testing::AssertionResult HasParagraphsInARow(const std::vector<std::string>& paragraphs,
                                               const std::vector<std::string>& expected);

}  // namespace qm::testing
