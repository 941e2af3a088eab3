// Whole passes and single steps under the two rule sets: the case chooses,
// the program's rules stay the default, and the law's rules reach every
// result they change.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/session/session.h"
#include "app/session/session_pass.h"
#include "case/new_case.h"
#include "step_fixture.h"
#include "support/refundable_credit_case.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::DataFolderCopy;

class RuleSetPass : public ::testing::Test {
protected:
    RuleSetPass() {
        session.dataPath = data.str();
        testing::FillRefundableCreditCase(session.caseRecord);
    }
    PartyResults PassUnder(TaxRuleSet ruleSet) {
        session.caseRecord.taxRuleSet = ruleSet;
        EXPECT_TRUE(RunCalculationPass(session).completed);
        return session.results.of(Party::C);
    }

    DataFolderCopy data;
    Session session;
};

TEST_F(RuleSetPass, TheLawGivesTheCustodialParentHerCredits) {
    const PartyResults law = PassUnder(TaxRuleSet::Law2004);
    // EIC Table, 30,000-30,050, two children.
    EXPECT_DOUBLE_EQ(law.federalEic, 934.0);
    // 35 % less 8 points (15,000 over 15,000 in steps of 2,000 or part) of 5,000.
    EXPECT_NEAR(law.federalChildCareCredit, 1350.0, 1e-9);
    // Tax Table 13,550-13,600 gives 1,526; the dependent care credit leaves
    // 176 of it to the child tax credit of 2,000.
    EXPECT_EQ(session.caseRecord.creditsOf(Party::C).additionalFederalCredit.amount, "2000.00");
    EXPECT_NEAR(law.federalTaxBeforeCredits, 1526.0, 1e-9);
    EXPECT_NEAR(law.federalTax, 1350.0, 1e-9);
    EXPECT_NEAR(law.additionalChildTaxCredit, 1824.0, 1e-9);
    // Iowa: 50 % of the federal credit by net income 30,000, all of it paid
    // as a credit or a refund.
    EXPECT_NEAR(law.stateChildCareCreditComputed, 675.0, 1e-9);
    EXPECT_NEAR(law.stateChildCareCredit + law.stateChildCareRefund, 675.0, 1e-9);
    // The refundable credit is income like the earned income credit.
    EXPECT_NEAR(law.netAnnualIncome,
                law.guidelineGrossIncome - law.federalTax - law.stateTax - law.ficaTax -
                    law.totalDeductions + law.federalEic + law.additionalChildTaxCredit,
                1e-6);
}

TEST_F(RuleSetPass, TheProgramsRulesFallShortWhereTheLawDiffers) {
    const PartyResults program = PassUnder(TaxRuleSet::Program);
    const PartyResults law = PassUnder(TaxRuleSet::Law2004);
    EXPECT_DOUBLE_EQ(program.additionalChildTaxCredit, 0.0);
    EXPECT_DOUBLE_EQ(law.federalEic - program.federalEic, 162.0);
    EXPECT_GT(law.netMonthlyIncome, program.netMonthlyIncome);
    // Back to the program's rules, the program's figures again.
    EXPECT_EQ(PassUnder(TaxRuleSet::Program), program);
}

TEST_F(RuleSetPass, TheLawNeedsNoEarnedIncomeCreditTable) {
    std::filesystem::remove(data.file("qmk7#1.txt"));
    std::filesystem::remove(data.file("qmk7#2.txt"));
    EXPECT_DOUBLE_EQ(PassUnder(TaxRuleSet::Law2004).federalEic, 934.0);
    session.caseRecord.taxRuleSet = TaxRuleSet::Program;
    EXPECT_FALSE(RunCalculationPass(session).completed);
}

TEST_F(RuleSetPass, AFrozenChildTaxCreditIsNotRefunded) {
    session.caseRecord.freezeChildTaxCredit = true;
    session.caseRecord.creditsOf(Party::C).additionalFederalCredit.amount = "2000.00";
    EXPECT_DOUBLE_EQ(PassUnder(TaxRuleSet::Law2004).additionalChildTaxCredit, 0.0);
}

TEST_F(RuleSetPass, NoEarnedIncomeCreditWithInvestmentIncomeOrSeparated) {
    session.caseRecord.parent(Party::C).interestIncome = "2650.00";
    EXPECT_GT(PassUnder(TaxRuleSet::Law2004).federalEic, 0.0);
    session.caseRecord.parent(Party::C).interestIncome = "2650.01";
    EXPECT_DOUBLE_EQ(PassUnder(TaxRuleSet::Law2004).federalEic, 0.0);
    session.caseRecord.parent(Party::C).interestIncome.clear();
    session.caseRecord.parent(Party::C).filingStatus = "Separated";
    EXPECT_DOUBLE_EQ(PassUnder(TaxRuleSet::Law2004).federalEic, 0.0);
}

TEST(TaxRuleSet, ACaseStartsAndStartsOverUnderTheProgramsRules) {
    CaseRecord record;
    EXPECT_EQ(record.taxRuleSet, TaxRuleSet::Program);
    record.taxRuleSet = TaxRuleSet::Law2004;
    ResetToNewCase(record);
    EXPECT_EQ(record.taxRuleSet, TaxRuleSet::Program);
    EXPECT_EQ(TaxRulesFor(TaxRuleSet::Law2004).ruleSet, TaxRuleSet::Law2004);
    EXPECT_EQ(TaxRulesFor(TaxRuleSet::Program).ruleSet, TaxRuleSet::Program);
}

// Child care step under the law: 682.50 of Iowa credit against an Iowa tax
// of 400 refunds the 282.50 the tax did not take (the program's rules refund
// nothing, the tax being greater than that part).
TEST(LawChildCare, TheIowaCreditBeyondTheTaxIsRefundedInFull) {
    testing::LawStepFixture f;
    f.CareFor("1", "15000.00", "3000.00");
    f.results().federalAdjustedGrossIncome = 15000.0;  // 35 %
    f.results().stateNetIncome = 15000.0;              // 65 %
    f.results().stateTax = 400.0;
    StepChildCare(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().federalChildCareCreditComputed, 1050.0, 1e-9);
    EXPECT_NEAR(f.results().stateChildCareCreditComputed, 682.5, 1e-9);
    EXPECT_NEAR(f.results().stateChildCareCredit, 400.0, 1e-9);
    EXPECT_NEAR(f.results().stateChildCareRefund, 282.5, 1e-9);

    // An entered Iowa credit stands for the whole credit.
    f.overrides().childCareStateCreditOverride = "200.00";
    StepChildCare(f.ctx, Party::NC);
    EXPECT_DOUBLE_EQ(f.results().stateChildCareRefund, 0.0);

    // A negative Iowa tax allows nothing and refunds everything.
    f.overrides().childCareStateCreditOverride.clear();
    f.results().stateTax = -50.0;
    StepChildCare(f.ctx, Party::NC);
    EXPECT_DOUBLE_EQ(f.results().stateChildCareCredit, 0.0);
    EXPECT_NEAR(f.results().stateChildCareRefund, 682.5, 1e-9);
}

TEST(LawChildCare, NoCreditWithoutAChildInCare) {
    testing::LawStepFixture f;
    f.CareFor("0", "15000.00", "3000.00");
    StepChildCare(f.ctx, Party::NC);
    EXPECT_DOUBLE_EQ(f.results().federalChildCareCreditComputed, 0.0);
}

TEST(LawSelfEmployment, InterestDoesNotUseUpTheWageBase) {
    testing::LawStepFixture f;
    f.parent().selfEmploymentIncome = "20000.00";
    f.parent().wageIncome = "50000.00";
    f.parent().interestIncome = "40000.00";
    StepFederalGrossIncome(f.ctx, Party::NC);
    StepSelfEmploymentTax(f.ctx, Party::NC);
    EXPECT_NEAR(f.results().halfSelfEmploymentTax, 0.5 * 0.153 * 18470.0, 1e-6);
}

}  // namespace
}  // namespace qm
