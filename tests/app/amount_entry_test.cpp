/*
 * Tests the general amount field rules and income period conversion. They check which keys a field
 * accepts, how pasted text is filtered to what typing would allow, how amounts are padded to two
 * decimals, and how a periodic amount converts to an annual one with an upper limit.
 */
#include "app/amount_entry.h"

#include <gtest/gtest.h>

#include "app/income_period.h"

namespace qm {
namespace {

struct KeyCase {
    const char* text;
    char key;
    bool noncustodialWage;
    bool accepted;
};

TEST(AmountEntry, KeyFilter) {
    // General amounts take at most 10 characters, and Backspace is always taken. The noncustodial
    // wage allows 8 whole digits and 2 decimals, so "12345678.99" is full.
    const KeyCase cases[] = {
        {"", '5', false, true},
        {"12", 'a', false, false},
        {"12", '-', false, false},
        {"12", ' ', false, false},
        {"12.5", '.', false, false},       // a second decimal point
        {"12", '.', false, true},
        {"12.5", '\b', false, true},      // Backspace always
        {"1234567890", '\b', false, true},
        {"1234567890", '1', false, false},  // 10 characters at most
        {"123456789", '1', false, true},    // the custodial wage takes 10 digits
        {"12345678", '9', true, false},     // a ninth whole digit of the noncustodial wage
        {"12345678", '.', true, true},
        {"12345678.9", '9', true, true},    // 12345678.99
        {"12345678.99", '9', true, false},
        {"1234567", '8', true, true},
    };
    for (const KeyCase& c : cases) {
        const AmountFieldRules rules = c.noncustodialWage ? kNoncustodialWageRules : kAmountRules;
        EXPECT_EQ(AcceptsAmountKey(c.text, c.key, rules), c.accepted)
            << '"' << c.text << "\" + '" << c.key << "' wage=" << c.noncustodialWage;
    }
}

TEST(AmountEntry, PastedTextKeepsOnlyWhatTypingWould) {
    // Pasting keeps only the characters typing would accept: "$1,234.50 per month" leaves
    // "1234.50".
    EXPECT_EQ(InsertIntoAmount("", 0, "$1,234.50 per month", kAmountRules).text, "1234.50");
    // "3.4.5" inserted at position 1 of "12" keeps only its first point: "1" + "3.45" + "2" gives
    // "13.452".
    EXPECT_EQ(InsertIntoAmount("12", 1, "3.4.5", kAmountRules).text, "13.452");
    EXPECT_EQ(InsertIntoAmount("", 0, "abc", kAmountRules).text, "");
    // The length limit holds for pasted text too.
    const AmountInsertion long_ = InsertIntoAmount("", 0, "123456789012345", kAmountRules);
    // A 15-digit paste is cut to 10 characters, with the cursor after the last one.
    EXPECT_EQ(long_.text, "1234567890");
    EXPECT_EQ(long_.cursor, 10u);
    // The noncustodial wage cuts the same paste after 8 whole digits.
    EXPECT_EQ(InsertIntoAmount("", 0, "123456789", kNoncustodialWageRules).text, "12345678");
}

TEST(AmountEntry, ReformatAmount) {
    EXPECT_EQ(ReformatAmount("2500"), "2500.00");
    EXPECT_EQ(ReformatAmount("12.5"), "12.50");
    // A bare point reads as zero, and "0.005" rounds to "0.01".
    EXPECT_EQ(ReformatAmount("."), "0.00");
    EXPECT_EQ(ReformatAmount("0.005"), "0.01");
    EXPECT_EQ(ReformatAmount(""), "");
}

struct PeriodCase {
    const char* amount;
    IncomePeriod period;
    const char* annual;
    bool exceeds;
};

TEST(IncomePeriodConversion, ConvertAmountToAnnual) {
    // Annual is the amount times the periods a year: 100.50 weekly is 100.50 × 52 = 5226.00, and
    // 1000 biweekly is 1000 × 26 = 26000. A 200000 weekly amount gives 10,400,000, which exceeds
    // the limit, so the text is 0.00 with the flag set. 9999999.99 yearly stays within the limit,
    // and empty text gives 0.00 without the flag.
    const PeriodCase cases[] = {
        {"2500.00", IncomePeriod::Monthly, "30000.00", false},
        {"1200.00", IncomePeriod::Monthly, "14400.00", false},
        {"1000.00", IncomePeriod::Biweekly, "26000.00", false},
        {"100.50", IncomePeriod::Weekly, "5226.00", false},
        {"9999999.99", IncomePeriod::Yearly, "9999999.99", false},
        {"200000.00", IncomePeriod::Weekly, "0.00", true},  // 10,400,000
        {"12345678.99", IncomePeriod::Yearly, "0.00", true},
        {"", IncomePeriod::Monthly, "0.00", false},
    };
    for (const PeriodCase& c : cases) {
        const AnnualAmount result = ConvertAmountToAnnual(c.amount, c.period);
        EXPECT_EQ(result.text, c.annual) << c.amount;
        EXPECT_EQ(result.exceedsLimit, c.exceeds) << c.amount;
    }
}

}  // namespace
}  // namespace qm
