// The affidavit's amount fields and the fixed columns they feed.
#include <gtest/gtest.h>

#include "app/affidavit_amount_entry.h"
#include "app/affidavit_line_matching.h"
#include "case/affidavit_lines.h"
#include "documents/affidavit_figures.h"

namespace qm {
namespace {

// Starts from the installment rules and overrides only unknownAllowed for each case.
TEST(AffidavitAmountEntry, KeysTheFieldsTake) {
    struct Case {
        const char* current;
        char32_t typed;
        bool unknownAllowed;
        AmountKey expected;
    };
    // A digit and a first '.' are taken, and a second '.' is refused. Lowercase 'u' sets Unknown
    // only when Unknown is allowed, and uppercase 'U' never does. '-' and ',' are refused, and '.'
    // after "Unknown" is taken.
    for (const Case& c : {Case{"12", '3', false, AmountKey::accept}, Case{"12", '.', false, AmountKey::accept},
                          Case{"12.5", '.', false, AmountKey::refuse}, Case{"", 'a', false, AmountKey::refuse},
                          Case{"", 'u', false, AmountKey::refuse}, Case{"", 'u', true, AmountKey::setUnknown},
                          Case{"", 'U', true, AmountKey::refuse}, Case{"", '-', true, AmountKey::refuse},
                          Case{"", ',', true, AmountKey::refuse}, Case{"Unknown", '.', true, AmountKey::accept}}) {
        AmountFieldRules rules = InstallmentAmountRules();
        rules.unknownAllowed = c.unknownAllowed;
        EXPECT_EQ(AmountKeyFor(c.current, c.typed, rules), c.expected) << c.current << " + " << char(c.typed);
    }
}

// Limits differ per rule set. Assets take 8 whole digits with cents or "Unknown". Installments
// take 7 whole digits and no Unknown. Expenses take up to 1000000, so 10000000 is refused.
// Retainer fees take 10 digits. Plain rules accept empty text, and "1.2.3" is never an amount.
TEST(AffidavitAmountEntry, AFieldHoldsNoMoreThanItsColumnTakesOnceFormatted) {
    struct Case {
        AmountFieldRules rules;
        const char* text;
        bool held;
    };
    for (const Case& c : {Case{AssetValueRules(), "Unknown", true}, Case{AssetValueRules(), "99999999", true},
                          Case{AssetValueRules(), "99999999.99", true}, Case{AssetValueRules(), "123456789", false},
                          Case{AssetValueRules(), "1.2.3", false}, Case{InstallmentAmountRules(), "9999999", true},
                          Case{InstallmentAmountRules(), "12345678", false},
                          Case{InstallmentAmountRules(), "Unknown", false},
                          Case{ExpenseAmountRules(), "1000000", true}, Case{ExpenseAmountRules(), "10000000", false},
                          Case{RetainerFeeRules(), "1234567890", true}, Case{PlainAmountRules(), "", true}}) {
        EXPECT_EQ(IsAmountFieldText(c.text, c.rules), c.held) << c.text;
    }
}

TEST(AffidavitAmountEntry, LeavingAFieldFormatsItsNumber) {
    // Leaving a field pads to two decimals, except that "Unknown" and empty text stay as they are.
    EXPECT_EQ(AmountTextWhenLeft("2500", AssetValueRules()), "2500.00");
    EXPECT_EQ(AmountTextWhenLeft("12.5", ExpenseAmountRules()), "12.50");
    EXPECT_EQ(AmountTextWhenLeft("Unknown", AssetValueRules()), "Unknown");
    EXPECT_EQ(AmountTextWhenLeft("", InstallmentAmountRules()), "");
    // Retainer fees are the only rules here that skip the padding.
    EXPECT_EQ(AmountTextWhenLeft("1500", RetainerFeeRules()), "1500") << "retainer fees stay as typed";
}

// The longest values the screen lets through keep every line's columns.
TEST(AffidavitAmountEntry, TheLongestEntriesKeepTheColumns) {
    // Uses the widest inputs: a 30-character description, the longest ownership, 8 whole digits,
    // and Unknown.
    const std::string description30(30, 'W');
    const std::string asset = composeAssetLine(description30, "With 3rd Party", AmountTextWhenLeft("99999999", AssetValueRules()),
                                               kUnknownValue);
    EXPECT_EQ(asset.size(), kAssetLineLength);
    const AssetLineColumns columns = ReadAssetLine(asset);
    EXPECT_EQ(columns.description, description30);
    // "With 3rd Party" is stored in its column as "T".
    EXPECT_EQ(columns.ownership, "T");
    // The net value is 99999999, the same as the market value, with Unknown encumbrance taken as
    // nothing to subtract.
    EXPECT_EQ(columns.netValue, 99999999.0);

    // A typed "9999999.9" becomes "9999999.90" and "1" becomes "1.00" before composing, and the
    // line still has its fixed length.
    const std::string installment = composeInstallmentLine(description30, AmountTextWhenLeft("9999999.9", InstallmentAmountRules()),
                                                           AmountTextWhenLeft("1", InstallmentAmountRules()));
    EXPECT_EQ(installment.size(), kInstallmentLineLength);
    EXPECT_EQ(readInstallmentLine(installment).monthlyPayment, "9999999.90");
    EXPECT_EQ(readInstallmentLine(installment).balanceDue, "1.00");

    // The expense description is 29 characters, and the amount of 1000000.00 reads back whole as a
    // number and as text.
    const std::string expense = composeExpenseLine(std::string(29, 'x'), AmountTextWhenLeft("1000000", ExpenseAmountRules()));
    EXPECT_EQ(ExpenseLineAmount(expense), 1000000.0);
    EXPECT_EQ(readExpenseLine(expense).amount, "1000000.00");
}

// The same matching cases as the generic FindLine test, run through the per-kind lookups.
TEST(AffidavitLineMatching, DescriptionsMatchIgnoringCaseAndSurroundingSpaces) {
    const std::vector<std::string> assets = {composeAssetLine("Boat", "Joint", "", ""),
                                             composeAssetLine("Élan Skis", "Wife", "", ""),
                                             composeAssetLine("pickup", "Husband", "", "")};
    struct Case {
        const char* typed;
        int found;
    };
    for (const Case& c : {Case{"boat", 0}, Case{"  BOAT  ", 0}, Case{"élan skis", 1}, Case{"ÉLAN SKIS", 1},
                          Case{"Pickup", 2}, Case{"pick up", -1}, Case{"", -1}, Case{"   ", -1}}) {
        EXPECT_EQ(FindAssetLine(assets, c.typed), c.found) << c.typed;
    }
    EXPECT_EQ(FindExpenseLine({composeExpenseLine("Lawn Care", "0")}, " lawn care"), 0);
    EXPECT_EQ(FindInstallmentLine({composeInstallmentLine("Visa", "", "")}, "VISA "), 0);
}

}  // namespace
}  // namespace qm
