#include "files/password_digest.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A low work factor keeps the tests quick; the line carries its own.
constexpr int kQuick = 1000;

TEST(PasswordDigest, DefaultLineNamesSchemeAndWorkFactorAndVerifies) {
    const auto line = MakePasswordDigest("Zo\u00eb's case");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->rfind("$pbkdf2-sha256$600000$", 0), 0u) << *line;
    // The password is not in the line (a two-letter piece of it may turn up
    // in the base64 salt or digest by chance; the whole password cannot).
    EXPECT_EQ(line->find("Zo\u00eb's case"), std::string::npos);
    EXPECT_TRUE(HasPassword(*line));
    EXPECT_TRUE(IsPasswordDigest(*line));
    EXPECT_TRUE(PasswordMatches(*line, "Zo\u00eb's case"));
}

TEST(PasswordDigest, OnlyTheExactPasswordMatches) {
    const std::string line = *MakePasswordDigest("Secret", kQuick);
    EXPECT_TRUE(PasswordMatches(line, "Secret"));
    for (const char* wrong : {"secret", "SECRET", "Secret ", "", "Secre"}) {
        EXPECT_FALSE(PasswordMatches(line, wrong)) << wrong;
    }
    EXPECT_FALSE(PasswordMatches(line, line)) << "the digest itself is no password";
}

TEST(PasswordDigest, EverySaveGetsItsOwnSalt) {
    EXPECT_NE(*MakePasswordDigest("Secret", kQuick), *MakePasswordDigest("Secret", kQuick));
}

TEST(PasswordDigest, NoPasswordGivesAnEmptyLine) {
    EXPECT_EQ(MakePasswordDigest(""), "");
}

TEST(PasswordDigest, PasswordsTypedByEarlierVersionsMatchExactly) {
    EXPECT_TRUE(PasswordMatches("Secret", "Secret"));
    EXPECT_FALSE(PasswordMatches("Secret", "secret"));
    EXPECT_FALSE(PasswordMatches("Secret", ""));
    // A damaged digest line is no digest: only its exact text matches.
    EXPECT_FALSE(IsPasswordDigest("$pbkdf2-sha256$1000$short$short"));
    EXPECT_TRUE(PasswordMatches("$pbkdf2-sha256$x", "$pbkdf2-sha256$x"));
}

TEST(PasswordDigest, LinesAtOrBelowASpaceMeanNoPassword) {
    for (const char* none : {"", " ", "\t", "\x01secret"}) {
        EXPECT_FALSE(HasPassword(none)) << '[' << none << ']';
        EXPECT_FALSE(PasswordMatches(none, none));
    }
    for (const char* some : {"a", "  ", " x", "\xE9t\xE9"}) EXPECT_TRUE(HasPassword(some)) << some;
}

TEST(PasswordDigest, AHostileWorkFactorIsNotTried) {
    std::string line = *MakePasswordDigest("Secret", kQuick);
    line.replace(line.find("$1000$"), 6, "$2000000000$");
    ASSERT_TRUE(IsPasswordDigest(line));
    EXPECT_FALSE(PasswordMatches(line, "Secret"));
}

}  // namespace
}  // namespace qm
