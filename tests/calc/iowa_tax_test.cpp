/*
 * Checks the Iowa state tax steps on a StepFixture, planting the parent's inputs and earlier
 * results such as the federal tax and the half self-employment tax first. The income step sets
 * gross, deductions and taxable income. The table step applies the rate schedule to taxable
 * income. The credits step adds personal, age, blind and dependent credits. The final step
 * combines these with the Iowa EIC, the additional credit, the school surtax and any override.
 */
#include <gtest/gtest.h>

#include "calc/step_fixture.h"

namespace qm {
namespace {

using testing::kCents;
using testing::StepFixture;

// Runs the steps in the order the tests show they depend on each other: table tax reads taxable
// income, and the final tax reads the table tax and the credits.
void RunIowaSteps(StepFixture& f, Party p = Party::NC) {
    StepIowaIncome(f.ctx, p);
    StepIowaTableTax(f.ctx, p);
    StepIowaCredits(f.ctx, p);
    StepIowaTax(f.ctx, p);
}

TEST(IowaTaxTest, SingleWithWagesOf30000) {
    StepFixture f;
    f.parent().wageIncome = "30000.00";
    f.results().federalTax = 2950.0;  // the final federal tax of this case
    RunIowaSteps(f);
    EXPECT_NEAR(f.results().stateGrossIncome, 30000, kCents);
    EXPECT_NEAR(f.results().stateStandardDeduction, 1580, kCents);
    // 25470 is the 30000 of wages less the 1580 single deduction and the planted 2950 federal tax.
    EXPECT_NEAR(f.results().stateTaxableIncome, 25470, kCents);
    EXPECT_NEAR(f.results().stateTableTax, 1254.53, kCents);
    EXPECT_NEAR(f.results().statePersonalCredits, 40, kCents);
    EXPECT_DOUBLE_EQ(f.results().stateLowIncomeExempt, 0.0);
    // 30000 is far above the 9000 single limit, so there is no exemption, and the tax is the table
    // tax 1254.53 less the 40 personal credit.
    EXPECT_NEAR(f.results().stateTax, 1214.53, kCents);
}

TEST(IowaTaxTest, DeductsSelfEmploymentSpousalSupportAndTheFederalTax) {
    StepFixture f;
    ParentInputs& p = f.parent();
    p.filingStatus = "Head of House";
    p.wageIncome = "20000.00";
    p.selfEmploymentIncome = "5000.00";
    p.alimonyIncome = "1000.00";
    p.interestIncome = "500.00";
    p.otherIncome[0] = {"Rent", "700.00", true, true, true, false};
    p.otherIncome[1] = {"Gift", "900.00", true, false, true, false};
    p.priorSpousalSupport = "1200.00";
    f.results().halfSelfEmploymentTax = 353.25;
    f.results().federalTax = 800.0;

    StepIowaIncome(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().stateGrossIncome, 27200, kCents);
    EXPECT_NEAR(f.results().stateSelfEmploymentDeduction, 353.25, kCents);
    EXPECT_NEAR(f.results().stateStandardDeduction, 3880, kCents);
    EXPECT_NEAR(f.results().spousalSupportDeduction, 1200, kCents);
    // That is 20966.75: the planted federal tax and half self-employment tax are subtracted along
    // with the head-of-household deduction and the prior spousal support.
    EXPECT_NEAR(f.results().stateTaxableIncome, 27200 - 800 - 3880 - 353.25 - 1200, kCents);

    // The second run writes over the same results: keeping spousal support taxable drops its
    // deduction to 0, and the override of 2000 replaces the 3880 deduction.
    f.session.caseRecord.keepSpousalSupportTaxable = true;
    f.overrides().stateStandardDeductionOverride = "2000.00";
    StepIowaIncome(f.ctx, Party::NC);
    EXPECT_DOUBLE_EQ(f.results().spousalSupportDeduction, 0.0);
    EXPECT_NEAR(f.results().stateStandardDeduction, 2000, kCents);
    EXPECT_NEAR(f.results().stateTaxableIncome, 27200 - 800 - 2000 - 353.25, kCents);
}

// The 1580 deduction exceeds 1000 of wages, so the test expects 0 rather than -580.
TEST(IowaTaxTest, TaxableIncomeIsNeverNegative) {
    StepFixture f;
    f.parent().wageIncome = "1000.00";
    StepIowaIncome(f.ctx, Party::NC);
    EXPECT_DOUBLE_EQ(f.results().stateTaxableIncome, 0.0);
}

TEST(IowaTaxTest, LegacyFilingStatusTakesTheOnePersonDeduction) {
    StepFixture f;
    f.parent().filingStatus = "1/2 Joint Status";
    f.results().stateStandardDeduction = 3880.0;  // left by an earlier pass
    StepIowaIncome(f.ctx, Party::NC);
    // The old status must get the one-person deduction and overwrite the stale 3880 rather than
    // keep it.
    EXPECT_DOUBLE_EQ(f.results().stateStandardDeduction, 1580.0);
}

// In decimal the net income is exactly the 9000 single limit, and the test still demands the
// exemption, so the limit comparison must absorb floating-point noise.
TEST(IowaTaxTest, NetIncomeOnTheLimitIsExemptDespiteBinaryNoise) {
    StepFixture f;
    f.parent().wageIncome = "9000.19";
    f.parent().priorSpousalSupport = "0.13";
    f.results().halfSelfEmploymentTax = 0.06;  // 9000.19 - 0.06 - 0.13 is a hair above 9000
    RunIowaSteps(f);
    EXPECT_DOUBLE_EQ(f.results().stateLowIncomeExempt, 1.0);
    EXPECT_DOUBLE_EQ(f.results().stateTax, 0.0);
}

struct ScheduleCase {
    double taxable;
    double tableTax;
};

class IowaScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(IowaScheduleTest, AppliesTheRowUpToItsLimit) {
    StepFixture f;
    f.results().stateTaxableIncome = GetParam().taxable;
    StepIowaTableTax(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().stateTableTax, GetParam().tableTax, kCents) << GetParam().taxable;
}

// Each expected value is a row's base plus its rate times the amount over the row's start, so at
// 10000 the row from 4968 gives 73.77 + 0.045 × 5032 = 300.21. 1242 and 1243 sit on either side of
// a row limit, and 18630.5 lies half a dollar into the next row.
INSTANTIATE_TEST_SUITE_P(
    Rows, IowaScheduleTest,
    ::testing::Values(ScheduleCase{0, 0}, ScheduleCase{1242, 4.4712},
                      ScheduleCase{1243, 4.47 + 0.0072}, ScheduleCase{4968, 13.41 + 0.0243 * 2484},
                      ScheduleCase{10000, 73.77 + 0.045 * 5032},
                      ScheduleCase{18630.5, 809.28 + 0.0648 * 0.5},
                      ScheduleCase{25470, 1254.53}, ScheduleCase{55890, 2056.25 + 0.0792 * 18630},
                      ScheduleCase{60000, 3531.75 + 0.0898 * 4110}));

struct CreditsCase {
    const char* filingStatus;
    const char* over65;
    const char* blind;
    const char* taxDependents;
    double credits;
};

class IowaCreditsTest : public ::testing::TestWithParam<CreditsCase> {};

TEST_P(IowaCreditsTest, AddsPersonalAgeBlindAndDependentCredits) {
    StepFixture f;
    f.parent().filingStatus = GetParam().filingStatus;
    f.parent().over65 = GetParam().over65;
    f.parent().blind = GetParam().blind;
    f.parent().taxDependentChildren = GetParam().taxDependents;
    StepIowaCredits(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().statePersonalCredits, GetParam().credits, kCents);
}

// The totals fit 40 of personal credit (80 for Head of House and Joint), 20 each for over 65 and
// for blind, and 40 per dependent. For example, Joint, blind, with 3 dependents gives 80 + 20 +
// 120 = 220, and the legacy status counts as one person.
INSTANTIATE_TEST_SUITE_P(
    Statuses, IowaCreditsTest,
    ::testing::Values(CreditsCase{"Single", "No", "No", "0", 40},
                      CreditsCase{"Single", "Yes", "Yes", "0", 80},
                      CreditsCase{"Separated", "Yes", "No", "1", 100},
                      CreditsCase{"Head of House", "No", "No", "2", 160},
                      CreditsCase{"Joint", "No", "Yes", "3", 220},
                      CreditsCase{"1/2 Joint Status", "No", "No", "0", 40}));

struct ExemptionCase {
    const char* filingStatus;
    const char* wages;
    double exempt;
};

class IowaLowIncomeTest : public ::testing::TestWithParam<ExemptionCase> {};

TEST_P(IowaLowIncomeTest, ZeroesTheTableTaxAtOrBelowTheLimit) {
    StepFixture f;
    f.parent().filingStatus = GetParam().filingStatus;
    f.parent().wageIncome = GetParam().wages;
    RunIowaSteps(f);
    EXPECT_DOUBLE_EQ(f.results().stateLowIncomeExempt, GetParam().exempt);
    // An exemption must zero both the table tax and the final tax; without it, both must stay
    // positive.
    if (GetParam().exempt == 1.0) {
        EXPECT_DOUBLE_EQ(f.results().stateTableTax, 0.0);
        EXPECT_DOUBLE_EQ(f.results().stateTax, 0.0);
    } else {
        EXPECT_GT(f.results().stateTableTax, 0.0);
        EXPECT_GT(f.results().stateTax, 0.0);
    }
}

// Each limit is tried exactly, which exempts, and one cent above, which does not: 9000 for Single
// and 13500 for Head of House, which Separated and the legacy status share.
INSTANTIATE_TEST_SUITE_P(
    Limits, IowaLowIncomeTest,
    ::testing::Values(ExemptionCase{"Single", "9000.00", 1}, ExemptionCase{"Single", "9000.01", 0},
                      ExemptionCase{"Head of House", "13500.00", 1},
                      ExemptionCase{"Head of House", "13500.01", 0},
                      ExemptionCase{"Separated", "13500.00", 1},
                      ExemptionCase{"1/2 Joint Status", "13500.00", 1}));

// 10000 of self-employment less the planted 706.50 half tax and the 293.50 spousal support lands
// exactly on the 9000 single limit.
TEST(IowaTaxTest, NetIncomeForTheExemptionIsAfterSelfEmploymentAndSpousalSupport) {
    StepFixture f;
    f.parent().selfEmploymentIncome = "10000.00";
    f.parent().priorSpousalSupport = "293.50";
    f.results().halfSelfEmploymentTax = 706.50;
    RunIowaSteps(f);
    EXPECT_NEAR(f.results().stateNetIncome, 9000, kCents);
    EXPECT_DOUBLE_EQ(f.results().stateLowIncomeExempt, 1.0);
}

// The exemption zeroes the table tax, yet the 100 additional credit still subtracts, so the tax is
// -100 and not clamped at 0.
TEST(IowaTaxTest, ExemptionLeavesTheAdditionalStateCreditToMakeTheTaxNegative) {
    StepFixture f;
    f.parent().filingStatus = "Head of House";
    f.parent().wageIncome = "13500.00";
    f.credits().additionalStateCredit = {"Other", "100.00"};
    RunIowaSteps(f);
    EXPECT_DOUBLE_EQ(f.results().stateLowIncomeExempt, 1.0);
    EXPECT_NEAR(f.results().stateTax, -100, kCents);
}

// The ending tax from a table tax of 540 and credits of 40 (500 before the
// Iowa EIC, the additional credit and the surtax).
struct EndingCase {
    double stateEic;
    const char* additionalCredit;
    const char* district;
    const char* taxOverride;
    double rate;
    double surtax;
    double stateTax;
};

class IowaEndingTaxTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(IowaEndingTaxTest, AppliesCreditsSurtaxAndOverride) {
    const EndingCase& c = GetParam();
    StepFixture f;
    f.results().stateTableTax = 540.0;
    f.results().statePersonalCredits = 40.0;
    f.results().stateEic = c.stateEic;
    f.credits().additionalStateCredit.amount = c.additionalCredit;
    f.credits().schoolDistrict = c.district;
    f.overrides().stateTaxOverride = c.taxOverride;
    f.results().schoolSurtax = 99.0;  // left by an earlier pass
    StepIowaTax(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().schoolSurtaxRate, c.rate, kCents);
    EXPECT_NEAR(f.results().schoolSurtax, c.surtax, kCents);
    EXPECT_NEAR(f.results().stateTax, c.stateTax, kCents);
}

// With 500 before the surtax, a 10% district adds 50, and any line ending in a rate works, as "X
// 10%" shows. An EIC of 600 floors the tax at 0, so the surtax is 0, and a 100 additional credit
// then gives -100. A 100 credit taken first leaves 400, so the surtax is 40 and the tax 440. With
// an override, the surtax figures are still computed.
INSTANTIATE_TEST_SUITE_P(
    Cases, IowaEndingTaxTest,
    ::testing::Values(
        EndingCase{0, "", kNoSchoolDistrict, "", 0, 0, 500},
        EndingCase{0, "", "Sample District D (Sample County 2) 10%", "", 0.10, 50, 550},
        EndingCase{0, "", "Sample District C (Sample County 2)  5%", "", 0.05, 25, 525},
        // The Iowa EIC and the personal credits do not go below 0.
        EndingCase{65, "", "", "", 0, 0, 435},
        EndingCase{600, "", "X 10%", "", 0.10, 0, 0},
        EndingCase{600, "100.00", "X 10%", "", 0.10, 0, -100},
        // The additional credit comes before the surtax.
        EndingCase{0, "100.00", "X 10%", "", 0.10, 40, 440},
        EndingCase{0, "600.00", "X 10%", "", 0.10, 0, -100},
        // An override replaces the tax, surtax included; blanks force 0.
        EndingCase{0, "", "X 10%", "0.00", 0.10, 50, 0},
        EndingCase{0, "", "X 10%", "1234.00", 0.10, 50, 1234},
        EndingCase{0, "", "", " ", 0, 0, 0}));

}  // namespace
}  // namespace qm
