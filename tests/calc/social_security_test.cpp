/*
 * Checks the self-employment tax and employee FICA with worked figures, then runs the federal
 * steps on a Session to see where the half self-employment tax, FICA income, FICA on wages and the
 * FICA total land. The figures use 7.65% on wages, and 2.9% Medicare plus 12.4% social security on
 * 92.35% of self-employment income. Social security stops at an 87900 base that other income fills
 * first, whether or not it is subject to FICA.
 */
#include "calc/social_security_rules.h"

#include <gtest/gtest.h>

#include "federal_steps.h"
#include "app/session/session.h"

namespace qm {
namespace {

// 10000 gives a net of 9235 × 0.153 = 1412.955, and 434 gives a net of 400.799, just over the
// minimum, × 0.153 = 61.322247.
TEST(SelfEmploymentTax, WorkedFigures) {
    const struct {
        double selfEmployment;
        double grossIncome;
        double tax;
    } cases[] = {
        {0, 50000, 0},
        {10000, 10000, 1412.955},
        {433, 433, 0},  // net 399.8755 is under the 400 minimum
        {434, 434, 61.322247},
        // Other income of 90,000 is above the wage base: Medicare only.
        {10000, 100000, 267.815},
        // Above the base overall, the social security part stops at the base.
        {100000, 100000, 0.029 * 92350 + 0.124 * 87900},
        // Room of 2,900 left under the base by other income of 85,000.
        {10000, 95000, 0.029 * 9235 + 0.124 * 2900},
        // The 400 minimum does not apply above the base.
        {400, 88000, 0.029 * 369.4 + 0.124 * 300},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(SelfEmploymentTax(c.selfEmployment, c.grossIncome), c.tax, 1e-9)
            << c.selfEmployment << " of " << c.grossIncome;
    }
}

TEST(EmployeeFica, SocialSecurityStopsAtTheWageBase) {
    EXPECT_NEAR(EmployeeFica(30000), 0.0765 * 30000, 1e-9);
    // Social security stops at the 87900 base, 0.062 × 87900 = 5449.80, while Medicare stays on
    // all wages, 0.0145 × 90000 = 1305.00.
    EXPECT_NEAR(EmployeeFica(90000), 5449.80 + 1305.00, 1e-9);
}

struct FicaCase {
    const char* name;
    const char* wages;
    const char* selfEmployment;
    const char* otherIncome;
    bool otherFica;
    const char* ficaOverride;
    double half;
    double ficaIncome;
    double ficaOnWages;
    double ficaTax;
};

class FicaStepsTest : public ::testing::TestWithParam<FicaCase> {};

TEST_P(FicaStepsTest, ComputesHalfTaxAndFica) {
    const FicaCase& c = GetParam();
    Session session;
    ParentInputs& nc = session.caseRecord.parent(Party::NC);
    nc.wageIncome = c.wages;
    nc.selfEmploymentIncome = c.selfEmployment;
    nc.otherIncome[0].amount = c.otherIncome;
    nc.otherIncome[0].subjectToFica = c.otherFica;
    session.caseRecord.overridesOf(Party::NC).ficaOverride = c.ficaOverride;
    testing::RunFederalSteps(session);
    const PartyResults& r = session.results.of(Party::NC);
    EXPECT_NEAR(r.halfSelfEmploymentTax, c.half, 1e-9);
    EXPECT_NEAR(r.ficaIncome, c.ficaIncome, 1e-9);
    EXPECT_NEAR(r.ficaOnWages, c.ficaOnWages, 1e-9);
    EXPECT_NEAR(r.ficaTax, c.ficaTax, 1e-9);
}

// With 90000 of wages the base is used up, so the 10000 of self-employment pays only Medicare,
// 0.029 × 9235 = 267.815, whose half is 133.9075. The override zeroes ficaTax but leaves the half
// tax and FICA on wages. Other income flagged for FICA joins the wages.
INSTANTIATE_TEST_SUITE_P(
    Cases, FicaStepsTest,
    ::testing::Values(
        FicaCase{"SelfEmploymentOnly", "", "10000.00", "", true, "", 706.4775, 10000, 0, 1412.955},
        FicaCase{"WagesAboveTheBase", "90000.00", "10000.00", "", true, "", 133.9075, 100000, 6754.80,
                 7022.615},
        FicaCase{"OverrideLeavesTheHalfTax", "90000.00", "10000.00", "", true, "0.00", 133.9075, 100000,
                 6754.80, 0},
        FicaCase{"OtherIncomeWithoutFicaStillShrinksTheRoom", "", "10000.00", "85000.00", false, "",
                 0.5 * (0.029 * 9235 + 0.124 * 2900), 10000, 0, 0.029 * 9235 + 0.124 * 2900},
        FicaCase{"OtherIncomeWithFicaIsWages", "1000.00", "", "500.00", true, "", 0, 1500, 1500 * 0.0765,
                 1500 * 0.0765}),
    [](const auto& info) { return std::string(info.param.name); });

// Adjusted gross income is 10000 less the half tax, and taxable income then subtracts a further
// 3100 and 4850.
TEST(FicaSteps, HalfTaxReducesAdjustedAndTaxableIncome) {
    Session session;
    session.caseRecord.parent(Party::NC).selfEmploymentIncome = "10000.00";
    testing::RunFederalSteps(session);
    const PartyResults& r = session.results.of(Party::NC);
    EXPECT_NEAR(r.federalAdjustedGrossIncome, 10000 - 706.4775, 1e-9);
    EXPECT_NEAR(r.federalTaxableIncome, 10000 - 706.4775 - 3100 - 4850, 1e-9);
}

}  // namespace
}  // namespace qm
