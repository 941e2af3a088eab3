/*
 * Checks the federal tax rules and the federal steps of a pass against hand-worked figures. The
 * schedule and filing-status functions are called directly. Every other case starts from a default
 * Session, edits only its CaseRecord, runs RunFederalSteps for both parties, and then reads the
 * PartyResults, the entered credits and the display flags it leaves. The last three tests run the
 * steps twice on one session, to show which results follow the new inputs and which carry over
 * from the previous pass. Expected taxes are written as a row's base plus its rate times the
 * excess, so each can be traced back to the schedule.
 */
#include "calc/federal_tax_rules.h"

#include <functional>

#include <gtest/gtest.h>

#include "federal_steps.h"
#include "app/session/session.h"

namespace qm {
namespace {

using testing::RunFederalSteps;

// A taxable income equal to a row's upper limit is taxed wholly in that row, and one cent more is
// taxed at the next rate only on that cent. For example, single 22,050 gives 715 + 15 % × (22,050
// − 7,150) = 715 + 2,235 = 2,950, the figure the 30,000-wage scenario reaches.
TEST(FederalScheduleTax, RowLimitsBelongToTheLowerRow) {
    const struct {
        FilingStatusKind status;
        double taxable;
        double tax;
    } cases[] = {
        {FilingStatusKind::Single, 0, 0},
        {FilingStatusKind::Single, 7150, 715},
        {FilingStatusKind::Single, 7150.01, 715 + 0.15 * 0.01},
        {FilingStatusKind::Single, 22050, 2950},
        {FilingStatusKind::HeadOfHouse, 319100, 89753},
        {FilingStatusKind::HeadOfHouse, 319100.01, 89753 + 0.35 * 0.01},
        {FilingStatusKind::Separated, 100000, 19989.75 + 0.33 * (100000 - 89325)},
        {FilingStatusKind::Joint, 400000, 86328 + 0.35 * 80900},
    };
    for (const auto& c : cases) {
        const auto tax = FederalScheduleTax(c.status, c.taxable);
        ASSERT_TRUE(tax.has_value());
        EXPECT_NEAR(*tax, c.tax, 1e-9) << c.taxable;
    }
    // A status with no schedule yields an empty result rather than a tax of zero.
    EXPECT_FALSE(FederalScheduleTax(FilingStatusKind::Unknown, 1000).has_value());
}

// Only the leading two characters decide the kind, so the "1/2" prefix is also classified as Joint
// and an empty string as Unknown; FilingStatusCode returns those same two characters.
TEST(FilingStatus, ClassifiedByItsFirstTwoCharacters) {
    EXPECT_EQ(ClassifyFilingStatus("Single"), FilingStatusKind::Single);
    EXPECT_EQ(ClassifyFilingStatus("Head of House"), FilingStatusKind::HeadOfHouse);
    EXPECT_EQ(ClassifyFilingStatus("Separated"), FilingStatusKind::Separated);
    EXPECT_EQ(ClassifyFilingStatus("Joint"), FilingStatusKind::Joint);
    EXPECT_EQ(ClassifyFilingStatus("1/2 Joint Status"), FilingStatusKind::Joint);
    EXPECT_EQ(ClassifyFilingStatus(""), FilingStatusKind::Unknown);
    EXPECT_EQ(FilingStatusCode("Head of House"), "He");
}

// One named scenario: setUp edits a fresh CaseRecord before the steps run, and check reads the
// whole Session after them; name becomes the test name through the generator at the end of the
// instantiation.
struct ParentCase {
    const char* name;
    std::function<void(CaseRecord&)> setUp;
    std::function<void(const Session&)> check;
};

class FederalStepsTest : public ::testing::TestWithParam<ParentCase> {};

// Each parameter gets its own Session, so no scenario sees results left by another.
TEST_P(FederalStepsTest, ComputesTheWorkedFigures) {
    Session session;
    GetParam().setUp(session.caseRecord);
    RunFederalSteps(session);
    GetParam().check(session);
}

const PartyResults& Nc(const Session& s) { return s.results.of(Party::NC); }
ParentInputs& NcIn(CaseRecord& c) { return c.parent(Party::NC); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FederalStepsTest,
    ::testing::Values(
        ParentCase{"SingleWages30000",
                   [](CaseRecord& c) { NcIn(c).wageIncome = "30000.00"; },
                   [](const Session& s) {
                       // 30,000 less one 3,100 exemption and the 4,850 single standard deduction
                       // leaves 22,050.
                       EXPECT_DOUBLE_EQ(Nc(s).personalExemptions, 3100);
                       EXPECT_DOUBLE_EQ(Nc(s).federalStandardDeduction, 4850);
                       EXPECT_DOUBLE_EQ(Nc(s).federalTaxableIncome, 22050);
                       EXPECT_NEAR(Nc(s).federalTax, 2950, 1e-9);
                       EXPECT_EQ(Nc(s).filingStatusCode, "Si");
                       // With no tax dependent children, the computed credit is still written back
                       // into the case record, as "0.00".
                       EXPECT_EQ(s.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount, "0.00");
                   }},
        ParentCase{"ChildTaxCreditReducedOncePerFullThousand",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "76000.00";
                       NcIn(c).taxDependentChildren = "2";
                       c.creditsOf(Party::NC).dependentsAge17AndOlder = "1";
                   },
                   [](const Session& s) {
                       // Two children give three exemptions, but one is entered as 17 or older, so
                       // only one child's 1,000 is credited, less one 50 reduction for the single
                       // full thousand of excess at 76,000.
                       const auto& credit = s.caseRecord.creditsOf(Party::NC).additionalFederalCredit;
                       EXPECT_EQ(credit.amount, "950.00");
                       // A computed credit also fills in its description.
                       EXPECT_EQ(credit.description, "Child Tax Credit");
                       // 76,000 - 3 x 3,100 - 4,850 = 61,850 taxed 4,000 + 25 % x 32,800.
                       EXPECT_NEAR(Nc(s).federalTaxBeforeCredits, 12200, 1e-9);
                       EXPECT_NEAR(Nc(s).federalTax, 12200 - 950, 1e-9);
                   }},
        ParentCase{"ExcessBelowAThousandReducesNothing",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "75999.99";
                       NcIn(c).taxDependentChildren = "1";
                   },
                   [](const Session& s) {
                       // At 0.01 short of the 76,000 above, the excess is below a full thousand,
                       // so one child's 1,000 stays whole.
                       EXPECT_EQ(s.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount, "1000.00");
                   }},
        ParentCase{"ExcessFromCentsSumsExactlyAThousand",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "74999.90";
                       NcIn(c).interestIncome = "1000.10";
                       NcIn(c).taxDependentChildren = "1";
                   },
                   [](const Session& s) {
                       // The two amounts add to exactly 76,000.00 in cents, so one full thousand
                       // must be counted even if the binary sum of the doubles falls a hair short.
                       EXPECT_EQ(s.caseRecord.creditsOf(Party::NC).additionalFederalCredit.amount, "950.00");
                   }},
        ParentCase{"CreditNeverNegative",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "200000.00";
                       NcIn(c).taxDependentChildren = "1";
                       c.creditsOf(Party::NC).additionalFederalCredit.description = "Mine";
                   },
                   [](const Session& s) {
                       const auto& credit = s.caseRecord.creditsOf(Party::NC).additionalFederalCredit;
                       // At 200,000 the reductions exceed the credit, which stops at 0.00, and a
                       // description the user already typed is left in place.
                       EXPECT_EQ(credit.amount, "0.00");
                       EXPECT_EQ(credit.description, "Mine");
                   }},
        ParentCase{"Over65AndBlindAddOnce",
                   [](CaseRecord& c) {
                       // With both flags set, a single filer's additional standard deduction is
                       // 1,200.
                       NcIn(c).over65 = "Yes";
                       NcIn(c).blind = "Yes";
                   },
                   [](const Session& s) { EXPECT_DOUBLE_EQ(Nc(s).additionalStandardDeduction, 1200); }},
        ParentCase{"BlindJointAdds950",
                   [](CaseRecord& c) {
                       NcIn(c).blind = "Yes";
                       NcIn(c).filingStatus = "Joint";
                   },
                   [](const Session& s) {
                       // Filing jointly, blindness adds 950, while federalStandardDeduction stays
                       // at the joint base of 9,700, so the two amounts are kept in separate
                       // fields.
                       EXPECT_DOUBLE_EQ(Nc(s).additionalStandardDeduction, 950);
                       EXPECT_DOUBLE_EQ(Nc(s).federalStandardDeduction, 9700);
                   }},
        ParentCase{"SpouseExemptionOnlyWhenJoint",
                   [](CaseRecord& c) {
                       // Both parties ask for the spouse exemption but only Party::C files
                       // jointly, so only that party gains the exemption and is offered the
                       // option; index 0 of spouseOptionAvailable is Party::NC and index 1 is
                       // Party::C.
                       c.overridesOf(Party::NC).includeSpouseExemptionWhenJoint = true;
                       c.overridesOf(Party::C).includeSpouseExemptionWhenJoint = true;
                       c.parent(Party::C).filingStatus = "Joint";
                   },
                   [](const Session& s) {
                       EXPECT_DOUBLE_EQ(Nc(s).exemptionCount, 1);
                       EXPECT_FALSE(s.display.spouseOptionAvailable[0]);
                       // The custodial parent has one tax dependent child by default.
                       EXPECT_DOUBLE_EQ(s.results.of(Party::C).exemptionCount, 3);
                       // That is three exemptions of 3,100.
                       EXPECT_DOUBLE_EQ(s.results.of(Party::C).personalExemptions, 9300);
                       EXPECT_TRUE(s.display.spouseOptionAvailable[1]);
                   }},
        ParentCase{"PhaseOutAtTheThresholdCountsOneStep",
                   [](CaseRecord& c) { NcIn(c).wageIncome = "139500.00"; },
                   [](const Session& s) { EXPECT_NEAR(Nc(s).personalExemptions, 3100 * 0.98, 1e-9); }},
        ParentCase{"PhaseOutJustBelowTheThreshold",
                   [](CaseRecord& c) { NcIn(c).wageIncome = "139499.99"; },
                   [](const Session& s) { EXPECT_DOUBLE_EQ(Nc(s).personalExemptions, 3100); }},
        ParentCase{"PhaseOutSeparatedStepsOf1250",
                   [](CaseRecord& c) {
                       // At this income two 2 % steps are taken, leaving 96 % of 3,100.
                       NcIn(c).filingStatus = "Separated";
                       NcIn(c).wageIncome = "105875.00";
                   },
                   [](const Session& s) { EXPECT_NEAR(Nc(s).personalExemptions, 3100 * 0.96, 1e-9); }},
        ParentCase{"PhaseOutNeverBelowZero",
                   [](CaseRecord& c) { NcIn(c).wageIncome = "900000.00"; },
                   [](const Session& s) { EXPECT_DOUBLE_EQ(Nc(s).personalExemptions, 0); }},
        ParentCase{"SpousalSupportDeducted",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "30000.00";
                       NcIn(c).priorSpousalSupport = "5000.00";
                   },
                   [](const Session& s) {
                       // Prior spousal support of 5,000 comes off gross income, giving an AGI of
                       // 25,000 and a taxable 25,000 − 3,100 − 4,850 = 17,050, of which 9,900 lies
                       // above 7,150 and is taxed at 15 %.
                       EXPECT_DOUBLE_EQ(Nc(s).federalAdjustedGrossIncome, 25000);
                       EXPECT_NEAR(Nc(s).federalTax, 715 + 0.15 * 9900, 1e-9);
                   }},
        ParentCase{"SpousalSupportKeptTaxable",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "30000.00";
                       NcIn(c).priorSpousalSupport = "5000.00";
                       // With this flag set no deduction is taken, and the tax matches the plain
                       // 30,000-wage case.
                       c.keepSpousalSupportTaxable = true;
                   },
                   [](const Session& s) {
                       EXPECT_DOUBLE_EQ(Nc(s).spousalSupportDeduction, 0);
                       EXPECT_NEAR(Nc(s).federalTax, 2950, 1e-9);
                   }},
        ParentCase{"OverrideOfZeroForcesZero",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "300000.00";
                       // An override of zero is used as entered, however large the computed tax
                       // would be.
                       c.overridesOf(Party::NC).federalTaxOverride = "0.00";
                   },
                   [](const Session& s) { EXPECT_DOUBLE_EQ(Nc(s).federalTax, 0); }},
        ParentCase{"OverrideOfBlanksForcesZero",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "30000.00";
                       // Whitespace alone is taken as an entered override of zero.
                       c.overridesOf(Party::NC).federalTaxOverride = "  ";
                   },
                   [](const Session& s) { EXPECT_DOUBLE_EQ(Nc(s).federalTax, 0); }},
        ParentCase{"StandardDeductionOverride",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "30000.00";
                       // 6,850 replaces 4,850, which lowers taxable income by 2,000, all of it
                       // inside the 15 % row, so the tax falls by 300.
                       c.overridesOf(Party::NC).federalStandardDeductionOverride = "6850.00";
                   },
                   [](const Session& s) { EXPECT_NEAR(Nc(s).federalTax, 2950 - 300, 1e-9); }},
        ParentCase{"FrozenCreditIsTheUsersEntry",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "30000.00";
                       NcIn(c).taxDependentChildren = "3";
                       // Freezing keeps the user's credit and description even though three
                       // children would earn a computed credit, and the frozen amount is still
                       // subtracted from the tax; 12,750 is 5,600 above 7,150.
                       c.freezeChildTaxCredit = true;
                       c.creditsOf(Party::NC).additionalFederalCredit = {"Own credit", "500.00"};
                   },
                   [](const Session& s) {
                       const auto& credit = s.caseRecord.creditsOf(Party::NC).additionalFederalCredit;
                       EXPECT_EQ(credit.amount, "500.00");
                       EXPECT_EQ(credit.description, "Own credit");
                       // 30,000 - 4 x 3,100 - 4,850 = 12,750.
                       EXPECT_NEAR(Nc(s).federalTax, 715 + 0.15 * 5600 - 500, 1e-9);
                   }},
        ParentCase{"CreditAboveTheTaxGivesZero",
                   [](CaseRecord& c) {
                       NcIn(c).wageIncome = "10000.00";
                       NcIn(c).taxDependentChildren = "2";
                   },
                   [](const Session& s) {
                       // Taxable income is below zero, so there is no tax before credits, and the
                       // credit cannot push the tax below zero.
                       EXPECT_NEAR(Nc(s).federalTaxBeforeCredits, 0, 1e-9);
                       EXPECT_DOUBLE_EQ(Nc(s).federalTax, 0);
                   }},
        ParentCase{"LegacyHalfJointTaxedAsJoint",
                   [](CaseRecord& c) {
                       NcIn(c).filingStatus = "1/2 Joint Status";
                       NcIn(c).wageIncome = "30000.00";
                   },
                   [](const Session& s) {
                       // Taxed as joint: 30,000 − 3,100 − 9,700 = 17,200, of which 14,300 fall in
                       // the 10 % row (1,430) and 2,900 in the 15 % row; the spouse option is
                       // offered just as for Joint.
                       EXPECT_DOUBLE_EQ(Nc(s).federalStandardDeduction, 9700);
                       EXPECT_NEAR(Nc(s).federalTax, 1430 + 0.15 * 2900, 1e-9);
                       EXPECT_TRUE(s.display.spouseOptionAvailable[0]);
                   }},
        ParentCase{"OtherIncomeCountsByItsFederalFlag",
                   [](CaseRecord& c) {
                       // Only the first amount counts, because the second is flagged as not
                       // federally taxed; the unreadable alimony and the negative interest add
                       // nothing, which leaves 1,000.
                       NcIn(c).otherIncome[0].amount = "1000.00";
                       NcIn(c).otherIncome[1].amount = "2000.00";
                       NcIn(c).otherIncome[1].subjectToFederalTax = false;
                       NcIn(c).alimonyIncome = "abc";
                       NcIn(c).interestIncome = "-5";
                   },
                   [](const Session& s) { EXPECT_DOUBLE_EQ(Nc(s).federalGrossIncome, 1000); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The second pass must reclassify from the edited status: at 150,000 a joint filer is below the
// phase-out, but a single filer loses 10 %, going from 3,100 to 2,790.
TEST(FederalSteps, PhaseOutFollowsTheCurrentFilingStatus) {
    Session session;
    ParentInputs& nc = session.caseRecord.parent(Party::NC);
    nc.wageIncome = "150000.00";
    nc.filingStatus = "Joint";
    RunFederalSteps(session);
    EXPECT_DOUBLE_EQ(session.results.of(Party::NC).personalExemptions, 3100);
    nc.filingStatus = "Single";
    RunFederalSteps(session);
    // 10,500 over the single threshold: five steps of 2 %.
    EXPECT_NEAR(session.results.of(Party::NC).personalExemptions, 3100 * 0.90, 1e-9);
}

// federalTaxBeforeCredits is refreshed only on a pass where a credit amount is entered. The first
// pass, with a credit of 100, stores 2,950. The second clears the amount and raises wages to
// 40,000, whose taxable 32,050 is 3,000 above the 29,050 start of the 25 % row, so the tax changes
// but the stored 2,950 does not.
TEST(FederalSteps, TaxBeforeCreditsKeptWhileNoCreditIsEntered) {
    Session session;
    CaseRecord& c = session.caseRecord;
    c.freezeChildTaxCredit = true;
    c.parent(Party::NC).wageIncome = "30000.00";
    c.creditsOf(Party::NC).additionalFederalCredit.amount = "100.00";
    RunFederalSteps(session);
    EXPECT_NEAR(session.results.of(Party::NC).federalTaxBeforeCredits, 2950, 1e-9);
    c.creditsOf(Party::NC).additionalFederalCredit.amount.clear();
    c.parent(Party::NC).wageIncome = "40000.00";
    RunFederalSteps(session);
    EXPECT_NEAR(session.results.of(Party::NC).federalTax, 4000 + 0.25 * (32050 - 29050), 1e-9);
    EXPECT_NEAR(session.results.of(Party::NC).federalTaxBeforeCredits, 2950, 1e-9);
}

// For an unrecognised status the pass still updates the two-character code, but it leaves the
// standard deduction and the tax at the previous pass's single-filer values; a third pass keeps
// them again.
TEST(FederalSteps, UnknownFilingStatusKeepsTheLastValues) {
    Session session;
    ParentInputs& nc = session.caseRecord.parent(Party::NC);
    nc.wageIncome = "30000.00";
    RunFederalSteps(session);
    nc.filingStatus = "Widowed";
    nc.wageIncome = "50000.00";
    RunFederalSteps(session);
    // r is bound once and read again after the third pass.
    const PartyResults& r = session.results.of(Party::NC);
    EXPECT_EQ(r.filingStatusCode, "Wi");
    EXPECT_DOUBLE_EQ(r.federalStandardDeduction, 4850);
    EXPECT_NEAR(r.federalTax, 2950, 1e-9);
    RunFederalSteps(session);
    EXPECT_NEAR(r.federalTax, 2950, 1e-9);
}

}  // namespace
}  // namespace qm
