#include "text/cp1252.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct OutsideCase {
    const char* text;
    const char* outside;  // each character once, in order of appearance
    const char* kept;
};

class CharactersOutsideCp1252Test : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(CharactersOutsideCp1252Test, NamesAndDropsWhatTheCodePageLacks) {
    EXPECT_EQ(CharactersOutsideCp1252(GetParam().text), GetParam().outside) << GetParam().text;
    EXPECT_EQ(WithoutCharactersOutsideCp1252(GetParam().text), GetParam().kept) << GetParam().text;
    // What is kept survives the file's code page unchanged.
    const std::string kept = GetParam().kept;
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(kept)), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharactersOutsideCp1252Test,
    ::testing::Values(OutsideCase{"", "", ""}, OutsideCase{"O'Neil {Ames} \\ 50%", "", "O'Neil {Ames} \\ 50%"},
                      // Accents of Western Europe, the euro, curly quotes and dashes are held.
                      OutsideCase{"Zoë “Mom” – Müller €5 Š", "", "Zoë “Mom” – Müller €5 Š"},
                      OutsideCase{"Łukasz Dvořák", "Łř", "ukasz Dvoák"},
                      OutsideCase{"ářř Ω☃Ω", "řΩ☃", "á "},
                      // Beyond the basic plane (four UTF-8 bytes).
                      OutsideCase{"fund 😀 ok", "😀", "fund  ok"}));

}  // namespace
}  // namespace qm
