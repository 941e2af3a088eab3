/*
 * Checks the amount-field key filter in two ways. AcceptsAmountKey judges one typed key against
 * the text already in the field, and IsAcceptableAmountText judges a whole pasted string, both
 * under a named AmountKeyRule. The cases pin each rule's limits on total characters, digits before
 * the point and a second point.
 */
#include "app/amount_keys.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct KeyCase {
    const char* text;
    char key;
    AmountKeyRule rule;
    bool accepted;
};

TEST(AmountKeys, KeysFollowTheFieldRules) {
    // Each row gives the field's text before the key, the key, the rule, and whether the key goes
    // in. The failure message prints the text and the key, so a failing row is easy to find.
    const KeyCase cases[] = {
        {"12", '5', kOverrideAmountKeys, true},
        {"12", 'a', kOverrideAmountKeys, false},
        {"12", '-', kOverrideAmountKeys, false},
        {"12.5", '.', kOverrideAmountKeys, false},
        {"12", '.', kOverrideAmountKeys, true},
        {"1234567.89", '1', kOverrideAmountKeys, false},       // 10 characters
        {"123456789012345", '1', kChildCareOverrideKeys, true},  // no limit
        {"12345678", '9', kCreditAmountKeys, false},           // 8 before a point
        {"12345678", '.', kCreditAmountKeys, true},            // the point still goes in
        {"12345678.9", '9', kCreditAmountKeys, false},          // 10 characters
        {"12345678.", '9', kCreditAmountKeys, true},
        {"12345678", '.', kWageCalculatorKeys, false},         // no ninth character at all
        {"1234567", '.', kWageCalculatorKeys, true},
        {"1234567.12345", '6', kWageCalculatorKeys, true},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(AcceptsAmountKey(c.text, c.key, c.rule), c.accepted) << c.text << " + " << c.key;
    }
}

TEST(AmountKeys, PastedTextObeysTheSameRules) {
    // Under the credit rule, 1234567.99 (ten characters, seven digits before the point) passes,
    // and nine digits with no point fail. Under the override rule a comma or a second point fails,
    // and an empty paste is accepted.
    EXPECT_TRUE(IsAcceptableAmountText("12345678.99", kCreditAmountKeys) == false);  // 11 chars
    EXPECT_TRUE(IsAcceptableAmountText("1234567.99", kCreditAmountKeys));
    EXPECT_FALSE(IsAcceptableAmountText("123456789", kCreditAmountKeys));
    EXPECT_FALSE(IsAcceptableAmountText("1,200", kOverrideAmountKeys));
    EXPECT_FALSE(IsAcceptableAmountText("1.2.3", kOverrideAmountKeys));
    EXPECT_TRUE(IsAcceptableAmountText("", kOverrideAmountKeys));
}

}  // namespace
}  // namespace qm
