/*
 * Tests the split-custody settlement. SettleSplitObligations nets the noncustodial and custodial
 * obligations into a net amount, its dollar text and a payer code. SplitPayerLine and
 * SplitSummaryText then turn the settled values into the text the user sees.
 */
#include <gtest/gtest.h>

#include "case/split_custody_settlement.h"

namespace qm {
namespace {

// One settlement row: the two obligations in, and the expected net amount, text and payer code
// out.
struct SettleCase {
    double noncustodial;
    double custodial;
    double net;
    const char* text;
    const char* payer;
};

class SettleTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleTest, NetSupportAndPayer) {
    SplitCustody split;
    split.splitSupportNoncustodial = GetParam().noncustodial;
    split.splitSupportCustodial = GetParam().custodial;
    SettleSplitObligations(split);
    EXPECT_DOUBLE_EQ(split.splitNetSupport, GetParam().net);
    EXPECT_EQ(split.splitNetSupportText, GetParam().text);
    EXPECT_EQ(split.splitPayer, GetParam().payer);
}

// The net is the absolute difference. The payer is NC when the noncustodial obligation is larger,
// C when the custodial one is, and empty when they are equal. The text has a dollar sign,
// thousands separators and two decimals: 5000 − 1234.5 gives "$3,765.50".
INSTANTIATE_TEST_SUITE_P(Cases, SettleTest,
                         ::testing::Values(SettleCase{400, 250, 150, "$150.00", "NC"},
                                           SettleCase{250, 400, 150, "$150.00", "C"},
                                           SettleCase{312.5, 312.5, 0, "$0.00", ""},
                                           SettleCase{5000, 1234.5, 3765.5, "$3,765.50", "NC"}));

// A payer with a name on record is named. Without one, the role word is used: Short gives
// "Custodial" or "Noncustodial", and Long adds " Parent". An empty payer gives an empty line.
TEST(SplitPayerLine, NamesThePayerOrTheRole) {
    struct Case {
        const char* payer;
        const char* ncName;
        UnnamedPayer naming;
        const char* line;
    };
    for (const Case& c : {Case{"NC", "Dan", UnnamedPayer::Short, "Owed by Dan"},
                          Case{"C", "Dan", UnnamedPayer::Short, "Owed by Custodial"},
                          Case{"C", "Dan", UnnamedPayer::Long, "Owed by Custodial Parent"},
                          Case{"NC", "", UnnamedPayer::Short, "Owed by Noncustodial"},
                          Case{"NC", "", UnnamedPayer::Long, "Owed by Noncustodial Parent"},
                          Case{"", "Dan", UnnamedPayer::Short, ""}}) {
        CaseRecord r;
        r.parent(Party::NC).name = c.ncName;
        r.split.splitPayer = c.payer;
        EXPECT_EQ(SplitPayerLine(r, c.naming), c.line) << c.payer << " " << c.ncName;
    }
}

// 400 against 250 leaves NC owing 150. The summary lists both obligations, then who owes, then the
// fixed split-mode notice.
TEST(SplitSummary, NamesWhoOwes) {
    SplitCustody split;
    split.splitSupportNoncustodial = 400;
    split.splitSupportCustodial = 250;
    SettleSplitObligations(split);
    EXPECT_EQ(SplitSummaryText(split),
              "Noncustodial Child Support: $400.00\n"
              "Custodial Child Support: $250.00\n"
              "Noncustodial owes: $150.00\n\n"
              "This program is now in the SPLIT CUSTODY mode.\n\n"
              "Click the button UNSPLIT to end split custody calculations and forms.");
}

// With equal obligations, "Child Support Cancels Out" takes the place of the owes line, and the
// word "owes" appears nowhere.
TEST(SplitSummary, EqualObligationsCancelOut) {
    SplitCustody split;
    split.splitSupportNoncustodial = 300;
    split.splitSupportCustodial = 300;
    SettleSplitObligations(split);
    const std::string text = SplitSummaryText(split);
    EXPECT_NE(text.find("Custodial Child Support: $300.00\nChild Support Cancels Out\n\nThis program"),
              std::string::npos);
    EXPECT_EQ(text.find("owes"), std::string::npos);
}

}  // namespace
}  // namespace qm
