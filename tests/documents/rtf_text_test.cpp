/*
 * Checks that UpperCase capitalizes letters that have a capital in the code page and leaves every
 * other byte as typed, and that RtfEscape then writes those capitals as code-page escapes.
 */
#include "documents/rtf_text.h"
#include "text/upper_case_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct UpperCaseCase {
    const char* typed;
    const char* printed;
};

class UpperCaseOf : public ::testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCaseOf, PrintsCapitalsOfEveryLetterTheCodePageHolds) {
    EXPECT_EQ(UpperCase(GetParam().typed), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UpperCaseOf,
    ::testing::Values(UpperCaseCase{"Zoë O'Brien-Smith 2nd", "ZOË O'BRIEN-SMITH 2ND"},
                      UpperCaseCase{"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ",
                                    "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
                      UpperCaseCase{"šœžÿ", "ŠŒŽŸ"},
                      // ÷ and ß have no capital here; other scripts and
                      // capitals stay as they are.
                      UpperCaseCase{"a÷b ß ÀÉ Ω ω €", "A÷B ß ÀÉ Ω ω €"},
                      UpperCaseCase{"", ""}));

TEST(UpperCaseOf, KeepsMalformedBytes) {
    // The string is built in two pieces because a hex escape followed directly by b would be read
    // as one longer escape. The lone lead byte and the 0xFF byte pass through while the ASCII
    // letters are still capitalized.
    const std::string typed = std::string("a\xC3") + "b\xFF";
    EXPECT_EQ(UpperCase(typed), std::string("A\xC3") + "B\xFF");
}

TEST(UpperCaseOf, CapitalsAreEscapedAsTheirCodePageBytes) {
    // The capital comes out as a backslash-quote hex escape of its code-page byte, not as its
    // UTF-8 bytes.
    EXPECT_EQ(RtfEscape(UpperCase("zoë")), "ZO\\'cb");
}

}  // namespace
}  // namespace qm
