// The 2004 law rule set against every published test vector: EIC Table
// cells, federal Tax Table cells, the standard deduction chart and the
// worked examples. Each test runs one family and names the vectors that fail.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/eic_formula.h"
#include "calc/federal_credits.h"
#include "calc/federal_tax_rules.h"
#include "calc/social_security_rules.h"
#include "law_vectors.h"
#include "step_fixture.h"
#include "text/number_masks.h"

namespace qm {
namespace {

using testing::LawVector;
using testing::LawVectors;
using testing::NamedInputs;
using testing::NumbersIn;

// Every family below reads its figures through this accessor, so all the vector checks run against
// the same 2004 law rule set.
const TaxRules& Law() { return Law2004TaxRules(); }

// Runs `check` on every vector of the family; fails with the ids of those it
// rejects, and when the family holds other than `expectedCount` vectors.
void ExpectFamily(const std::string& family, std::size_t expectedCount,
                  const std::function<bool(const LawVector&)>& check) {
    const auto vectors = LawVectors(family);
    // A wrong count is only reported: the loop still runs over the vectors that were found, so a
    // short or long family still names its failing ids.
    EXPECT_EQ(vectors.size(), expectedCount) << family;
    std::vector<std::string> failing;
    for (const LawVector& v : vectors) {
        // The check is a predicate rather than a set of assertions, so one family reports every
        // failing vector id in a single message instead of stopping at the first.
        if (!check(v)) failing.push_back(v.id);
    }
    EXPECT_TRUE(failing.empty()) << failing.size() << " of " << vectors.size() << " fail: "
                                 << testing::Joined(failing);
}

bool SameCents(double got, double expected) {
    // Only the computed value is rounded half away from zero to cents, and the tolerance of a
    // tenth of a cent absorbs binary error; for example 671.995 rounds to 672.00 and matches an
    // expected 672.
    return std::abs(RoundHalfAway(got, 2) - expected) < 0.001;
}

// "... at least L but less than U" as {L, U}.
std::pair<double, double> Band(const std::string& inputs) {
    // Numbers are read only from "at least" onward, so figures earlier in the inputs, such as a
    // count of children, are not taken as the band; the first two numbers after it are the band's
    // ends.
    const auto numbers = NumbersIn(inputs.substr(inputs.find("at least")));
    return {numbers.at(0), numbers.at(1)};
}

// Incomes that must all give the band's amount: each 50-dollar band inside
// it (a printed row may merge several), at its lower end, midpoint and just
// below its upper end.
std::vector<double> IncomesInBand(double from, double below, double bandWidth) {
    std::vector<double> incomes;
    // Each step moves to the next multiple of bandWidth above lower; for from 0, below 150 and
    // width 50 the sub-bands start at 0, 50 and 100, and a from of 1 gives 1 then 50.
    for (double lower = from; lower < below; lower = std::floor(lower / bandWidth) * bandWidth + bandWidth) {
        // The upper end is clipped to below, so the last sub-band never reaches past the printed
        // row; the income pushed is a cent under it, which is still inside the row.
        const double upper = std::min(std::floor(lower / bandWidth) * bandWidth + bandWidth, below);
        incomes.insert(incomes.end(), {lower, (lower + upper) / 2.0, upper - 0.01});
    }
    return incomes;
}

TEST(TaxLaw2004Vectors, EveryEicTableCell) {
    // Each cell gives the same whole-dollar amount at every income in its band, so an exact
    // comparison of doubles is used for both lookups.
    ExpectFamily("EIC", 702, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        const bool joint = in.at("status") == "Joint";
        // A "2+" column maps to two children; any other entry is parsed as a number before
        // EicColumnFor picks the table column.
        const std::size_t column = EicColumnFor(in.at("children") == "2+" ? 2 : std::stod(in.at("children")));
        const auto [from, below] = Band(v.inputs);
        const double expected = std::stod(v.expected);
        for (double income : IncomesInBand(from, below, 50)) {
            if (EicTableAmount(Law().eic, joint, column, income) != expected) return false;
            // The same income is passed twice, the case where both incomes passed are equal, so
            // this call must agree with the plain table amount for every cell.
            if (EicWithIncomeTest(Law().eic, joint, column, income, income) != expected) return false;
        }
        return true;
    });
}

TEST(TaxLaw2004Vectors, EveryTaxTableCell) {
    ExpectFamily("TT", 280, [](const LawVector& v) {
        const auto status = ClassifyFilingStatus(NamedInputs(v.inputs).at("status"));
        const auto [from, below] = Band(v.inputs);
        const double expected = std::stod(v.expected);
        // Three points per row: the lower end, the midpoint and one cent below the upper end.
        for (double taxable : {from, (from + below) / 2.0, below - 0.01}) {
            if (FederalTax(Law().federal, status, taxable) != expected) return false;
        }
        return true;
    });
}

TEST(TaxLaw2004Vectors, StandardDeductionChart) {
    ExpectFamily("SD", 9, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        // The count of boxes is mapped onto one parent: one box sets 65 or older, two also set
        // blind, so only counts of 0, 1 and 2 can be expressed.
        const int boxes = std::stoi(in.at("boxes checked (65+ and/or blind, per person per condition)"));
        testing::LawStepFixture f;
        f.parent().filingStatus = in.at("status");
        f.parent().over65 = boxes >= 1 ? "Yes" : "No";
        f.parent().blind = boxes >= 2 ? "Yes" : "No";
        StepExemptionsAndDeductions(f.ctx, Party::NC);
        // The chart figure is the sum of the basic and the additional standard deduction written
        // by the step, compared exactly.
        return f.results().federalStandardDeduction + static_cast<double>(f.results().additionalStandardDeduction) ==
               std::stod(v.expected);
    });
}

TEST(TaxLaw2004Vectors, EicWorksheetTakesTheSmallerCredit) {
    // Joint, two children: earned income in 25,000-25,050, AGI in 25,500-25,550.
    ExpectFamily("EIC-WS", 1, [](const LawVector& v) {
        const auto numbers = NumbersIn(v.inputs);
        // If the inputs read as the comment above says, the numbers are 2, 25,000, 25,050, 25,500
        // and 25,550, so earned income is the lower end of its band and AGI the upper end of its
        // band.
        const double earned = numbers.at(1);  // after the "2 children"
        const double agi = numbers.at(4);
        testing::LawStepFixture f;
        f.parent().filingStatus = "Joint";
        f.parent().eicChildren = "2";
        f.parent().wageIncome = FormatNumber(earned, Mask::Plain);
        // AGI is written straight into the results, so the credit step reads this figure as is.
        f.results().federalAdjustedGrossIncome = agi;
        // The vector expects the smaller of the credits for earned income and for AGI, which here
        // differ by band.
        StepEarnedIncomeCredit(f.ctx, Party::NC);
        return static_cast<double>(f.results().federalEic) == std::stod(v.expected);
    });
}

// A dependent care credit of the law for the parent's wages, AGI, children
// in care and expense.
double DependentCareCredit(double wages, double agi, const std::string& childrenInCare, double expense) {
    ParentInputs parent;
    parent.wageIncome = FormatNumber(wages, Mask::Plain);
    parent.childrenInChildCare = childrenInCare;
    parent.childCareExpense = FormatNumber(expense, Mask::Plain);
    PartyResults results;
    results.federalAdjustedGrossIncome = agi;
    return ComputedDependentCareCredit(Law().childCare, parent, results);
}

TEST(TaxLaw2004Vectors, DependentCareWorkedExample) {
    ExpectFamily("DCC-EX", 1, [](const LawVector& v) {
        // Qualifying persons, expenses, earned income, AGI.
        const auto in = NumbersIn(v.inputs);
        // The expected credit is the last number in the worked line, so "0.28 x 2,400 = 672"
        // yields 672.
        const double expected = NumbersIn(v.expected).back();  // "0.28 x 2,400 = 672"
        // Inputs come in the vector's order, qualifying persons, expenses, earned income and AGI,
        // so index 2 is the wages argument and index 0 becomes the children text.
        return SameCents(DependentCareCredit(in.at(2), in.at(3), FormatNumber(in.at(0), Mask::Plain), in.at(1)),
                         expected);
    });
}

TEST(TaxLaw2004Vectors, DependentCareRateByAdjustedGrossIncome) {
    ExpectFamily("DCC-R", 8, [](const LawVector& v) {
        const double agi = NumbersIn(v.inputs).at(0);
        // 100 of expense: the credit is the rate in points.
        return SameCents(DependentCareCredit(50000, agi, "1", 100), NumbersIn(v.expected).at(0));
    });
}

TEST(TaxLaw2004Vectors, DependentCareExpenseLimit) {
    ExpectFamily("DCC-L", 3, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        // At 35 % (AGI not above 15,000) the credit shows the qualifying expense.
        const double credit =
            DependentCareCredit(50000, 15000, in.at("qualifying persons"), std::stod(in.at("expenses")));
        // Dividing by the 35 % rate recovers the expense the credit was based on; an expense above
        // the limit shows as the limit, for example a credit of 1,050 gives 3,000.
        return SameCents(credit / 0.35, std::stod(v.expected));
    });
}

TEST(TaxLaw2004Vectors, ChildTaxCredit) {
    ExpectFamily("CTC", 6, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        const auto credit = ChildTaxCredit(Law().childTaxCredit, ClassifyFilingStatus(in.at("status")),
                                           std::stod(in.at("children under 17")),
                                           std::stod(in.at("modified AGI")));
        // An empty result counts as a failure, so a vector the rules cannot compute is named
        // rather than dereferenced.
        return credit && *credit == std::stod(v.expected);
    });
}

TEST(TaxLaw2004Vectors, AdditionalChildTaxCredit) {
    ExpectFamily("ACTC", 5, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        // A missing named input reads as zero, so vectors that omit the EIC or half of the SE tax
        // still run.
        auto number = [&in](const char* name) { return in.count(name) ? std::stod(in.at(name)) : 0.0; };
        RefundableCreditInputs credit;
        // The unused credit is the part of the child tax credit that the tax limit did not allow.
        credit.unusedCredit = number("CTC before tax limit") - number("CTC allowed against tax");
        credit.earnedIncome = number("earned income");
        credit.qualifyingChildren = number("children");
        // Payroll taxes are the withheld social security and Medicare plus half of the
        // self-employment tax.
        credit.payrollTaxes = number("SS+Medicare withheld") + number("half SE tax");
        credit.earnedIncomeCredit = number("EIC");
        return SameCents(RefundableChildTaxCredit(Law().childTaxCredit, credit), std::stod(v.expected));
    });
}

TEST(TaxLaw2004Vectors, ExemptionPhaseOut) {
    ExpectFamily("EX", 6, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        // The count of exemptions is turned into dollars with the law's exemption amount before
        // the phase-out is applied to that total.
        const double exemptions = std::stod(in.at("exemptions")) * Law().federal.exemptionAmount;
        const double after = PhasedOutExemptions(Law().federal, ClassifyFilingStatus(in.at("status")),
                                                 exemptions, std::stod(in.at("AGI")));
        return SameCents(after, std::stod(v.expected));
    });
}

TEST(TaxLaw2004Vectors, SelfEmploymentTax) {
    ExpectFamily("SE", 4, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        const double selfEmployment = std::stod(in.at("SE income"));
        const double wages = std::stod(in.at("W-2 social security wages"));
        const double other = std::stod(in.at("other non-wage income"));
        // Federal gross income is the sum of all three incomes, while only the W-2 figure is
        // passed as social security wages.
        const double tax = SelfEmploymentTax(
            Law().socialSecurity, {.selfEmployment = selfEmployment,
                                   .federalGrossIncome = selfEmployment + wages + other,
                                   .socialSecurityWages = wages});
        return SameCents(tax, std::stod(v.expected));
    });
}

// A parent under the law rules with the Iowa figures that step 13 reads.
struct IowaParent : testing::LawStepFixture {
    // The net income given is stored as the state gross income, the figure the Iowa credit step
    // reads.
    IowaParent(const std::string& status, double netIncome) {
        parent().filingStatus = status;
        results().stateGrossIncome = netIncome;
    }
};

TEST(TaxLaw2004Vectors, IowaAlternateTax) {
    ExpectFamily("IA-ALT", 2, [](const LawVector& v) {
        const bool single = v.inputs.find("Single") != std::string::npos;
        // Any vector without "Single" in its inputs is run as head of household; net income is the
        // last number in the inputs.
        IowaParent f(single ? "Single" : "Head of House", NumbersIn(v.inputs).back());
        // A table tax of 900 lies above the alternate tax, so the step has a reason to lower it.
        f.results().stateTableTax = 900.0;  // above the alternate tax
        StepIowaCredits(f.ctx, Party::NC);
        // Where the alternate tax is not available the table tax must come back unchanged at 900.
        if (v.expected == "not available") return static_cast<double>(f.results().stateTableTax) == 900.0;
        return SameCents(f.results().stateTableTax, NumbersIn(v.expected).at(0));
    });
}

TEST(TaxLaw2004Vectors, IowaSingleTaxReduction) {
    ExpectFamily("IA-RED", 1, [](const LawVector& v) {
        const auto numbers = NumbersIn(v.inputs);  // net income, tax after credits
        IowaParent f("Single", numbers.at(0));
        StepIowaCredits(f.ctx, Party::NC);
        // The credits step runs first on the net income; the tax after credits and zero personal
        // credits are then written over its results, so the tax step starts from the vector's own
        // tax figure.
        f.results().stateTableTax = numbers.at(1);
        f.results().statePersonalCredits = 0.0;
        StepIowaTax(f.ctx, Party::NC);
        return SameCents(f.results().stateTax, std::stod(v.expected));
    });
}

TEST(TaxLaw2004Vectors, IowaEarnedIncomeCredit) {
    ExpectFamily("IA-EIC", 1, [](const LawVector& v) {
        testing::LawStepFixture f;
        // The entered federal credit is given as plain text in the overrides, and the Iowa credit
        // is checked as the step derives it from that entry.
        f.overrides().eicOverride = FormatNumber(NumbersIn(v.inputs).at(0), Mask::Plain);
        StepEarnedIncomeCredit(f.ctx, Party::NC);
        return SameCents(f.results().stateEic, std::stod(v.expected));
    });
}

TEST(TaxLaw2004Vectors, IowaChildCareShareByNetIncome) {
    ExpectFamily("IA-CC", 8, [](const LawVector& v) {
        testing::LawStepFixture f;
        f.CareFor("1", "30000.00", "1000.00");
        f.results().federalAdjustedGrossIncome = 30000.0;
        // State gross income is set apart from net income, so a share taken from gross income
        // would give a different figure and fail.
        f.results().stateGrossIncome = 60000.0;  // the share follows the net income, not this
        f.results().stateNetIncome = NumbersIn(v.inputs).back();
        StepChildCare(f.ctx, Party::NC);
        const double share =
            f.results().stateChildCareCreditComputed / f.results().federalChildCareCreditComputed;
        // The Iowa credit divided by the federal credit, times 100, is the share in percent the
        // vector gives.
        return SameCents(share * 100.0, NumbersIn(v.expected).at(0));
    });
}

TEST(TaxLaw2004Vectors, IowaPersonalCredits) {
    ExpectFamily("IA-PC", 4, [](const LawVector& v) {
        const auto in = NamedInputs(v.inputs);
        // Net income is held at 50,000, so only status and dependents change the personal credits.
        IowaParent f(in.at("status"), 50000);
        f.parent().taxDependentChildren = in.at("dependents");
        StepIowaCredits(f.ctx, Party::NC);
        return static_cast<double>(f.results().statePersonalCredits) == std::stod(v.expected);
    });
}

TEST(TaxLaw2004Vectors, IowaLowIncomeExemption) {
    ExpectFamily("IA-LIE", 2, [](const LawVector& v) {
        const bool single = v.inputs.find("Single") != std::string::npos;
        IowaParent f(single ? "Single" : "Head of House", NumbersIn(v.inputs).back());
        f.results().stateTableTax = 100.0;
        StepIowaCredits(f.ctx, Party::NC);
        // Both must hold: the exemption flag is set to 1 and the preset table tax of 100 is
        // cleared to 0.
        return static_cast<double>(f.results().stateLowIncomeExempt) == 1.0 && static_cast<double>(f.results().stateTableTax) == 0.0;
    });
}

// Other years' Iowa tables test the schedule's shape: the same rates and
// bracket units, that year's unit, the schedule at the band's midpoint
// rounded to the dollar.
double IowaTableAmount(const TaxRules& rules, double from, double upTo, double standardDeduction) {
    // The band's midpoint less the standard deduction goes through the rate schedule and is
    // rounded to the dollar; a band of 10,000 to 10,050 with no deduction is taxed at 10,025.
    return RoundHalfAway(IowaRateScheduleTax(rules.iowa, (from + upTo) / 2.0 - standardDeduction), 0);
}

TaxRules IowaYear(double unit, double onePerson, double twoPersons) {
    // A copy of the law's rules in which only the Iowa schedule and the two standard deductions
    // are replaced.
    TaxRules rules = Law();
    rules.iowa.schedule = IowaScheduleForUnit(unit);
    rules.iowa.standardDeductionOnePerson = onePerson;
    rules.iowa.standardDeductionTwoPersons = twoPersons;
    return rules;
}

TEST(TaxLaw2004Vectors, Iowa2002TableByItsUnit) {
    const TaxRules rules2002 = IowaYear(1211, 1540, 3780);
    ExpectFamily("IA02-TT", 16, [&rules2002](const LawVector& v) {
        const auto band = NumbersIn(v.inputs);  // over `from`, not over `upTo`: taxable income
        // The 2002 table is read by taxable income, so no deduction is taken from the midpoint.
        return IowaTableAmount(rules2002, band.at(0), band.at(1), 0) == std::stod(v.expected);
    });
}

TEST(TaxLaw2004Vectors, Iowa2006ShortFormTableByItsUnit) {
    const TaxRules rules2006 = IowaYear(1300, 1650, 4060);
    ExpectFamily("IA06-TT", 16, [&rules2006](const LawVector& v) {
        // The short form's table is read by income before the standard deduction.
        const bool single = v.id.ends_with("-s");
        const double deduction =
            single ? rules2006.iowa.standardDeductionOnePerson : rules2006.iowa.standardDeductionTwoPersons;
        // Numbers are read from "over" onward, so figures before the band are skipped.
        const auto band = NumbersIn(v.inputs.substr(v.inputs.find("over")));
        return IowaTableAmount(rules2006, band.at(0), band.at(1), deduction) == std::stod(v.expected);
    });
}

TEST(IowaScheduleForUnit, RebuildsTheScheduleOfTheRules) {
    // The schedule built for unit 1242 must match the program's rules in size, then bracket by
    // bracket.
    EXPECT_EQ(IowaScheduleForUnit(1242).size(), ProgramTaxRules().iowa.schedule.size());
    const IowaSchedule built = IowaScheduleForUnit(1242);
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].upTo, ProgramTaxRules().iowa.schedule[i].upTo) << i;
        EXPECT_EQ(built[i].rate, ProgramTaxRules().iowa.schedule[i].rate) << i;
        // Bounds and rates are compared exactly; the base is compared within 1e-9 as it is
        // accumulated by arithmetic.
        EXPECT_NEAR(built[i].base, ProgramTaxRules().iowa.schedule[i].base, 1e-9) << i;
    }
}

}  // namespace
}  // namespace qm
