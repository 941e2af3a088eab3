/*
 * Checks the additional dependents deduction by count, then total deductions and net income on a
 * bare Session. Net income is guideline gross income less the taxes and deductions, plus the
 * federal EIC. Each test wires its own PassContext and runs dependents, deductions and net income
 * in that order, since each reads the one before.
 */
#include <gtest/gtest.h>

#include "calc/pass_steps.h"
#include "app/session/session.h"

namespace qm {
namespace {

// The deduction rises with the count up to 5 and stays at 4596 beyond it, as the count of 15
// shows.
TEST(AdditionalDependents, DeductionByCount) {
    const struct {
        const char* count;
        double deduction;
    } cases[] = {{"0", 0}, {"1", 1620}, {"2", 2556}, {"3", 3348}, {"4", 3960}, {"5", 4596}, {"15", 4596}};
    for (const auto& c : cases) {
        Session session;
        PassOutcome outcome;
        PassContext ctx{session.caseRecord, session.dataPath, session.results, outcome};
        session.caseRecord.parent(Party::C).qualifiedAdditionalDependents = c.count;
        StepAdditionalDependents(ctx, Party::C);
        EXPECT_DOUBLE_EQ(session.results.of(Party::C).additionalDependentsDeduction, c.deduction) << c.count;
    }
}

TEST(NetIncome, DeductionsTaxesAndCreditsFromGuidelineIncome) {
    Session session;
    PassOutcome outcome;
    PassContext ctx{session.caseRecord, session.dataPath, session.results, outcome};
    CaseRecord& c = session.caseRecord;
    ParentInputs& nc = c.parent(Party::NC);
    nc.wageIncome = "40000.00";
    nc.otherIncome[0].amount = "1200.00";  // counts whatever its flags
    nc.otherIncome[0].subjectToFederalTax = false;
    nc.otherIncome[0].subjectToStateTax = false;
    nc.otherIncome[0].subjectToFica = false;
    nc.otherIncome[1].amount = "-50.00";
    nc.unionDues = "100.00";
    nc.priorSpousalSupport = "1000.00";  // deducted even when kept taxable
    nc.qualifiedAdditionalDependents = "1";
    c.keepSpousalSupportTaxable = true;
    PartyResults& r = session.results.of(Party::NC);
    r.federalTax = 4000;
    r.stateTax = 1500;
    r.ficaTax = 3060;
    r.federalEic = 200;
    r.netChildCareExpense = 500;
    StepAdditionalDependents(ctx, Party::NC);
    StepTotalDeductions(ctx, Party::NC);
    StepNetIncome(ctx, Party::NC);
    // 3220 is union dues 100, spousal support 1000, net child care 500 and the 1620 deduction for
    // one additional dependent.
    EXPECT_DOUBLE_EQ(r.totalDeductions, 100 + 1000 + 500 + 1620);
    // Wages 40000 plus the 1200 line despite its cleared flags; the -50 line adds nothing.
    EXPECT_DOUBLE_EQ(r.guidelineGrossIncome, 41200);
    EXPECT_DOUBLE_EQ(r.netAnnualIncome, 41200 - 4000 - 1500 - 3060 - 3220 + 200);
    EXPECT_DOUBLE_EQ(r.netMonthlyIncome, r.netAnnualIncome / 12);
}

// A 5000 prior child support deduction against 1000 of wages must floor both net figures at 0, not
// leave them negative.
TEST(NetIncome, DeductionsAboveIncomeGiveZero) {
    Session session;
    PassOutcome outcome;
    PassContext ctx{session.caseRecord, session.dataPath, session.results, outcome};
    session.caseRecord.parent(Party::NC).wageIncome = "1000.00";
    session.caseRecord.parent(Party::NC).priorChildSupport = "5000.00";
    StepTotalDeductions(ctx, Party::NC);
    StepNetIncome(ctx, Party::NC);
    EXPECT_DOUBLE_EQ(session.results.of(Party::NC).netAnnualIncome, 0);
    EXPECT_DOUBLE_EQ(session.results.of(Party::NC).netMonthlyIncome, 0);
}

}  // namespace
}  // namespace qm
