/*
 * Tests how amount fields take input. TypeIntoAmount applies typed or pasted text at the cursor
 * under an AmountEntryRules and returns the new text and cursor, or nothing when every character
 * is refused. AmountTextWhenLeft and ReformatAmount give the text a field shows once the user
 * leaves it. The longest entries the affidavit rules allow are checked to still fit the
 * fixed-width line composers, and ConvertAmountToAnnual is checked against its upper limit.
 */
#include "app/guards/amount_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/guards/amount_field_rules.h"
#include "app/main_screen/income_period.h"
#include "case/affidavit_lines.h"
#include "documents/affidavit_figures.h"

namespace qm {
namespace {

// One row: a field with its rules and its text, the cursor, what is typed
// (a paste is typed one character at a time) and the field afterwards;
// `after` null when every character is refused.
struct TypingCase {
    // A label used only in failure messages.
    const char* field;
    AmountEntryRules rules;
    const char* text;
    // The insertion point, counted in characters from the start of the text.
    std::size_t cursor;
    const char* typed;
    const char* after;
    // Where the cursor must end up, right after the last character accepted.
    std::size_t cursorAfter;
};

TEST(AmountEntry, TypingAndPastingFollowTheFieldRules) {
    // Pasted text is applied one character at a time at the cursor. For example, "3.4.5" pasted
    // into "12" at position 1 inserts 3, '.' and 4, refuses the second point, then inserts 5,
    // giving "13.452" with the cursor at 5. In asset fields, "1u2" becomes "2": the 'u' turns the
    // text into "Unknown", and the digit typed over it starts afresh.
    const TypingCase cases[] = {
        // Digits and one decimal point, nothing else.
        {"main", kMainScreenAmountRules, "", 0, "5", "5", 1},
        {"main", kMainScreenAmountRules, "12", 2, "a", nullptr, 0},
        {"main", kMainScreenAmountRules, "12", 2, "-", nullptr, 0},
        {"main", kMainScreenAmountRules, "12", 2, " ", nullptr, 0},
        {"main", kMainScreenAmountRules, "12", 2, "\b", nullptr, 0},  // Backspace is an editing key, not typed text
        {"main", kMainScreenAmountRules, "12", 2, ".", "12.", 3},
        {"main", kMainScreenAmountRules, "12.5", 4, ".", nullptr, 0},
        {"main", kMainScreenAmountRules, "12", 0, "3", "312", 1},
        // 10 characters; the noncustodial wage 8 before a point but 12345678.99.
        {"main", kMainScreenAmountRules, "1234567890", 10, "1", nullptr, 0},
        {"custodial wage", kMainScreenAmountRules, "123456789", 9, "1", "1234567891", 10},
        {"noncustodial wage", kNoncustodialWageRules, "12345678", 8, "9", nullptr, 0},
        {"noncustodial wage", kNoncustodialWageRules, "12345678", 8, ".", "12345678.", 9},
        {"noncustodial wage", kNoncustodialWageRules, "12345678.9", 10, "9", "12345678.99", 11},
        {"noncustodial wage", kNoncustodialWageRules, "12345678.99", 11, "9", nullptr, 0},
        // Pasted text: the refused characters are dropped, the limits hold.
        {"main", kMainScreenAmountRules, "", 0, "1,2a3.4.5", "123.45", 6},
        {"main", kMainScreenAmountRules, "", 0, "$1,234.50 per month", "1234.50", 7},
        {"main", kMainScreenAmountRules, "12", 1, "3.4.5", "13.452", 5},
        {"main", kMainScreenAmountRules, "", 0, "abc", nullptr, 0},
        {"main", kMainScreenAmountRules, "", 0, "123456789012345", "1234567890", 10},
        {"main", kMainScreenAmountRules, "", 0, "\xC2\xBD" "1", "1", 1},  // a non-ASCII character is no digit
        {"noncustodial wage", kNoncustodialWageRules, "", 0, "123456789", "12345678", 8},
        // Side windows.
        {"override", kOverrideAmountRules, "1234567.89", 10, "1", nullptr, 0},
        {"child care override", kChildCareOverrideRules, "123456789012345", 15, "1", "1234567890123451", 16},
        {"credit", kCreditAmountRules, "12345678", 8, "9", nullptr, 0},
        {"credit", kCreditAmountRules, "12345678", 8, ".", "12345678.", 9},
        {"credit", kCreditAmountRules, "12345678.9", 10, "9", nullptr, 0},
        {"credit", kCreditAmountRules, "12345678.", 9, "9", "12345678.9", 10},
        {"wage calculator", kWageCalculatorRules, "12345678", 8, ".", nullptr, 0},  // no ninth character
        {"wage calculator", kWageCalculatorRules, "1234567", 7, ".", "1234567.", 8},
        {"wage calculator", kWageCalculatorRules, "1234567.12345", 13, "6", "1234567.123456", 14},
        {"wage calculator", kWageCalculatorRules, "", 0, "123456789", "12345678", 8},
        // Affidavit: "u" for "Unknown" where allowed, a number typed over it
        // starts afresh, and values fit their column once formatted.
        {"asset", kAssetValueRules, "", 0, "u", "Unknown", 7},
        {"asset", kAssetValueRules, "12", 2, "u", "Unknown", 7},
        {"asset", kAssetValueRules, "", 0, "U", nullptr, 0},
        {"asset", kAssetValueRules, "", 0, ",", nullptr, 0},
        {"installment", kInstallmentAmountRules, "", 0, "u", nullptr, 0},
        {"asset", kAssetValueRules, "Unknown", 7, ".", ".", 1},
        {"asset", kAssetValueRules, "Unknown", 3, "5", "5", 1},
        {"asset", kAssetValueRules, "", 0, "1u2", "2", 1},
        {"asset", kAssetValueRules, "", 0, "1a2,3.4.5-", "123.45", 6},
        {"asset", kAssetValueRules, "1234567", 7, "8", "12345678", 8},
        {"asset", kAssetValueRules, "12345678", 8, "9", nullptr, 0},  // 123456789.00 is wider than 11
        {"asset", kAssetValueRules, "12345678.9", 10, "9", "12345678.99", 11},
        {"installment", kInstallmentAmountRules, "999999", 6, "9", "9999999", 7},
        {"installment", kInstallmentAmountRules, "9999999", 7, "9", nullptr, 0},
        {"installment", kInstallmentAmountRules, "9999999.99", 10, "9", nullptr, 0},
        {"expense", kExpenseAmountRules, "100000", 6, "0", "1000000", 7},
        {"expense", kExpenseAmountRules, "1000000", 7, "0", nullptr, 0},
        {"retainer fee", kRetainerFeeRules, "123456789", 9, "0", "1234567890", 10},
        {"retainer fee", kRetainerFeeRules, "1500", 4, "u", nullptr, 0},
        {"affidavit", kAffidavitAmountRules, "12.5", 4, ".", nullptr, 0},
    };
    // A case whose `after` is null expects no edit at all; otherwise both the text and the cursor
    // must match.
    for (const TypingCase& c : cases) {
        const std::optional<AmountEdit> edit = TypeIntoAmount(c.text, c.cursor, c.typed, c.rules);
        const std::string label = std::string(c.field) + ": \"" + c.text + "\" + \"" + c.typed + '"';
        if (!c.after) {
            EXPECT_FALSE(edit) << label << " gave \"" << edit->text << '"';
            continue;
        }
        ASSERT_TRUE(edit) << label;
        EXPECT_EQ(edit->text, c.after) << label;
        EXPECT_EQ(edit->cursor, c.cursorAfter) << label;
    }
}

// Asset and expense amounts gain two decimals, affidavit amounts round 0.005 up to 0.01, "Unknown"
// and an empty field stay as they are, and retainer fees and main-screen amounts are left as
// typed.
TEST(AmountEntry, TheFormAFieldIsLeftIn) {
    struct Case {
        AmountEntryRules rules;
        const char* text;
        const char* left;
    };
    for (const Case& c : {Case{kAssetValueRules, "2500", "2500.00"}, Case{kExpenseAmountRules, "12.5", "12.50"},
                          Case{kAssetValueRules, "Unknown", "Unknown"}, Case{kInstallmentAmountRules, "", ""},
                          Case{kAffidavitAmountRules, "0.005", "0.01"},
                          Case{kRetainerFeeRules, "1500", "1500"},          // retainer fees stay as typed
                          Case{kMainScreenAmountRules, "12", "12"}}) {     // the main screen formats its own
        EXPECT_EQ(AmountTextWhenLeft(c.text, c.rules), c.left) << c.text;
    }
    // ReformatAmount on a lone point gives "0.00", and an empty text stays empty.
    for (const auto& [text, reformatted] : {std::pair{"2500", "2500.00"}, {"12.5", "12.50"}, {".", "0.00"},
                                            {"0.005", "0.01"}, {"", ""}}) {
        EXPECT_EQ(ReformatAmount(text), reformatted) << text;
    }
}

// The longest values the affidavit's fields let through keep every line's
// columns.
TEST(AmountEntry, TheLongestAffidavitEntriesKeepTheColumns) {
    // Types twelve nines, which the rules cut at the field's limit, then formats them as on
    // leaving. value() assumes that the rules accept digits.
    const auto longest = [](const AmountEntryRules& rules) {
        const std::optional<AmountEdit> typed = TypeIntoAmount("", 0, "999999999999", rules);
        return AmountTextWhenLeft(typed.value().text, rules);
    };
    const std::string description30(30, 'W');
    // The asset's eight nines read back as a net value of 99999999, the line keeps its fixed
    // length, and the ownership "With 3rd Party" is stored as "T".
    const std::string asset = composeAssetLine(description30, "With 3rd Party", longest(kAssetValueRules), kUnknownValue);
    EXPECT_EQ(asset.size(), kAssetLineLength);
    const AssetLineColumns columns = ReadAssetLine(asset);
    EXPECT_EQ(columns.description, description30);
    EXPECT_EQ(columns.ownership, "T");
    EXPECT_EQ(columns.netValue, 99999999.0);

    // Installment fields take seven digits before the point, so both columns read back as
    // 9999999.00.
    const std::string installment =
        composeInstallmentLine(description30, longest(kInstallmentAmountRules), longest(kInstallmentAmountRules));
    EXPECT_EQ(installment.size(), kInstallmentLineLength);
    EXPECT_EQ(readInstallmentLine(installment).monthlyPayment, "9999999.00");
    EXPECT_EQ(readInstallmentLine(installment).balanceDue, "9999999.00");

    // A 29-character description, with the widest expense amount, still reads back as 9999999.
    const std::string expense = composeExpenseLine(std::string(29, 'x'), longest(kExpenseAmountRules));
    EXPECT_EQ(ExpenseLineAmount(expense), 9999999.0);
    EXPECT_EQ(readExpenseLine(expense).amount, "9999999.00");
}

// One conversion: an amount, its period, the expected annual text, and whether the limit is
// exceeded.
struct PeriodCase {
    const char* amount;
    IncomePeriod period;
    const char* annual;
    bool exceeds;
};

// Monthly amounts are multiplied by 12, biweekly by 26 and weekly by 52; for example 100.50 × 52 =
// 5226.00. 200000 weekly (10,400,000) and 12345678.99 yearly both exceed the limit and give "0.00"
// with the flag set, while 9999999.99 yearly does not. An empty amount gives 0.00 without the
// flag.
TEST(IncomePeriodConversion, ConvertAmountToAnnual) {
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
