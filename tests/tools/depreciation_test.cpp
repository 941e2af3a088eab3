// Depreciation against the spreadsheet's SLN, SYD and DDB. Every expected
// value was computed with LibreOffice Calc 7.4 (formula in the comment,
// exported with `soffice --headless --convert-to csv`).
#include "tools/depreciation.h"

#include <gtest/gtest.h>

namespace qm::finance {
namespace {

struct YearCase {
    double cost;
    double salvage;
    int life;
    int year;
    double sumOfYears;         // SYD
    double doubleDeclining;    // DDB
};

TEST(DepreciationTest, AgreesWithSydAndDdb) {
    const YearCase cases[] = {
        // =SYD(10000;1000;5;Y), =DDB(10000;1000;5;Y) for Y = 1 to 5
        {10000, 1000, 5, 1, 3000, 4000},
        {10000, 1000, 5, 2, 2400, 2400},
        {10000, 1000, 5, 3, 1800, 1440},
        {10000, 1000, 5, 4, 1200, 864},
        {10000, 1000, 5, 5, 600, 296},
        // =SYD(30000;2000;3;Y), =DDB(30000;2000;3;Y) for Y = 1 to 3
        {30000, 2000, 3, 1, 14000, 20000},
        {30000, 2000, 3, 2, 9333.33333333333, 6666.66666666667},
        {30000, 2000, 3, 3, 4666.66666666667, 1333.33333333333},
        // =SYD(5000;0;1;1), =DDB(5000;0;1;1): a one-year life
        {5000, 0, 1, 1, 5000, 5000},
        // =SYD(5000;500;2;Y), =DDB(5000;500;2;Y): the salvage stops the second year
        {5000, 500, 2, 1, 3000, 4500},
        {5000, 500, 2, 2, 1500, 0},
        // =SYD(120000;15000;10;Y), =DDB(120000;15000;10;Y) for Y = 1, 5, 9, 10
        {120000, 15000, 10, 1, 19090.9090909091, 24000},
        {120000, 15000, 10, 5, 11454.5454545455, 9830.39999999999},
        {120000, 15000, 10, 9, 3818.18181818182, 4026.53184},
        {120000, 15000, 10, 10, 1909.09090909091, 1106.12736000001},
        // =SYD(10000;10000;5;3), =DDB(10000;10000;5;3): nothing to depreciate
        {10000, 10000, 5, 3, 0, 0},
        // =SYD(80000;8000;100;Y), =DDB(80000;8000;100;Y) for Y = 1, 50, 100
        {80000, 8000, 100, 1, 1425.74257425743, 1600},
        {80000, 8000, 100, 50, 727.128712871287, 594.562742999377},
        {80000, 8000, 100, 100, 14.2574257425743, 216.521723909802},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cost << " " << c.salvage << " " << c.life << " year "
                                          << c.year);
        EXPECT_NEAR(SumOfYearsDepreciation(c.cost, c.salvage, c.life, c.year), c.sumOfYears, 1e-8);
        EXPECT_NEAR(DoubleDecliningDepreciation(c.cost, c.salvage, c.life, c.year),
                    c.doubleDeclining, 1e-8);
    }
}

TEST(DepreciationTest, AgreesWithSln) {
    // =SLN(10000;1000;5), =SLN(30000;2000;3), =SLN(5000;0;1), =SLN(120000;15000;10),
    // =SLN(10000;10000;5), =SLN(80000;8000;100)
    EXPECT_NEAR(StraightLineDepreciation(10000, 1000, 5), 1800, 1e-9);
    EXPECT_NEAR(StraightLineDepreciation(30000, 2000, 3), 9333.33333333333, 1e-8);
    EXPECT_NEAR(StraightLineDepreciation(5000, 0, 1), 5000, 1e-9);
    EXPECT_NEAR(StraightLineDepreciation(120000, 15000, 10), 10500, 1e-9);
    EXPECT_NEAR(StraightLineDepreciation(10000, 10000, 5), 0, 1e-9);
    EXPECT_NEAR(StraightLineDepreciation(80000, 8000, 100), 720, 1e-9);
}

TEST(DepreciationTest, DoubleDecliningYearsAddUpToCostLessSalvageAtMost) {
    double total = 0;
    for (int year = 1; year <= 10; ++year) total += DoubleDecliningDepreciation(120000, 15000, 10, year);
    EXPECT_NEAR(total, 105000, 1e-6);
}

}  // namespace
}  // namespace qm::finance
