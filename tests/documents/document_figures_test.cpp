/*
 * Tests the number and text helpers the documents use: printing doubles as plain numbers, reading
 * fixed columns by character rather than byte, totalling the financial affidavit's asset and
 * expense lines, and the visitation adjustment with its rate bands and minimum support. Each
 * helper is called directly with literal inputs.
 */
#include <gtest/gtest.h>

#include "documents/affidavit_figures.h"
#include "text/fixed_columns.h"
#include "text/plain_number.h"
#include "documents/visitation_adjustment.h"

namespace qm {
namespace {

TEST(PlainNumber, PrintsFifteenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(PlainNumber(20), "20");
    EXPECT_EQ(PlainNumber(23.5), "23.5");
    // 0.27 * 100 and 0.1 * 3 * 100 are inexact in binary, yet fifteen significant digits round
    // them to 27 and 30.
    EXPECT_EQ(PlainNumber(0.27 * 100), "27");
    EXPECT_EQ(PlainNumber(0.1 * 3 * 100), "30");
    EXPECT_EQ(PlainNumber(100.0 / 3), "33.3333333333333");
    EXPECT_EQ(PlainNumber(0), "0");
    EXPECT_EQ(PlainNumber(-1), "-1");
}

TEST(FixedColumns, CountCharactersNotBytes) {
    const std::string line = "Zoë   12";
    // Columns are 1-based and counted in characters, so the three-character name includes the
    // multibyte letter. A start past the end gives an empty string.
    EXPECT_EQ(ColumnText(line, 1, 3), "Zoë");
    EXPECT_EQ(ColumnText(line, 4, 3), "   ");
    EXPECT_EQ(ColumnText(line, 7, 10), "12");
    EXPECT_EQ(ColumnText(line, 20, 2), "");
    EXPECT_EQ(LastCharacters(line, 6), "ë   12");
    EXPECT_EQ(LastCharacters(line, 60), line);
    // The 1-based character column of the first match: Z, o, the letter and a blank put the first
    // slash at 7. No match gives 0.
    EXPECT_EQ(ColumnOf("Zoë 03/15/98", '/'), 7u);
    EXPECT_EQ(ColumnOf("none", '/'), 0u);
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(AffidavitFigures, ReadsTheAssetColumns) {
    // Net value is market value minus encumbrance, 850 - 620 = 230. "Unknown" with a blank
    // encumbrance gives 0, and 0.00 owing 5000.00 gives -5000.
    const AssetLineColumns home = ReadAssetLine("Home                            H       850.00      620.00");
    EXPECT_EQ(home.description, "Home");
    EXPECT_EQ(home.ownership, "H");
    EXPECT_EQ(home.marketValue, "     850.00");
    EXPECT_EQ(home.encumbrance, "      620.00");
    EXPECT_DOUBLE_EQ(home.netValue, 230);
    EXPECT_DOUBLE_EQ(ReadAssetLine("Boat                            J      Unknown            ").netValue, 0);
    EXPECT_DOUBLE_EQ(ReadAssetLine("Visa                            J         0.00     5000.00").netValue, -5000);
}

TEST(AffidavitFigures, TotalsAssetsWithFeesAndExpensesOfEveryCategory) {
    AffidavitRecord a;
    a.AssetLines[static_cast<int>(AssetCategory::realEstate)].lines = {
        "Home                            H       850.00      620.00"};
    a.AssetLines[static_cast<int>(AssetCategory::otherDebts)].lines = {
        "Visa                            J         0.00     5000.00"};
    a.attorneyRetainerFee = {"1500", "250.50"};
    // 1980.5 is the home's 230 plus the retainer's 1500 and 250.50; the otherDebts line adds
    // nothing to this total.
    EXPECT_DOUBLE_EQ(TotalAssets(a), 1980.5);
    a.ExpenseLines[0].lines = {"Rent                             650.00"};
    a.ExpenseLines[11].lines = {"Big                           1000000.00"};  // ten-character amount: 40 columns
    // 650 + 1000000 = 1000650, so a line in the twelfth category counts just as the first does.
    EXPECT_DOUBLE_EQ(TotalMonthlyExpenses(a), 1000650);
}

struct RateCase {
    const char* band;
    std::optional<double> rate;
};

TEST(VisitationAdjustment, RatesByBand) {
    // Bands are matched by their text; the lowest band and an empty band give no rate.
    for (const RateCase& c : {RateCase{"0 to 127", std::nullopt}, RateCase{"128 to 147", 0.25},
                              RateCase{"148 to 166", 0.30}, RateCase{"167 and more", 0.35},
                              RateCase{"", std::nullopt}}) {
        EXPECT_EQ(VisitationRate(c.band), c.rate) << c.band;
    }
}

TEST(VisitationAdjustment, RaisesToTheMinimumForTheChildren) {
    EXPECT_EQ(MinimumSupport(0), 50);
    EXPECT_EQ(MinimumSupport(2), 75);
    EXPECT_EQ(MinimumSupport(3), 100);
    EXPECT_EQ(MinimumSupport(15), 125);
    // 500 less 30% is 350, above the minimum of 75 for two children, so it is kept. 60 less 35% is
    // 39, below the 50 for one child, so it is raised and flagged.
    const AdjustedSupport kept = AdjustForVisitation(500, 0.30, 2);
    EXPECT_DOUBLE_EQ(kept.amount, 350);
    EXPECT_FALSE(kept.raisedToMinimum);
    const AdjustedSupport raised = AdjustForVisitation(60, 0.35, 1);
    EXPECT_DOUBLE_EQ(raised.amount, 50);
    EXPECT_TRUE(raised.raisedToMinimum);
}

}  // namespace
}  // namespace qm
