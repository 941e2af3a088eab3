// The two rule sets. The program's figures are those of earlier versions;
// the law's figures carry their published sources in the README.
#include "calc/tax_rules.h"

#include <cmath>

#include "calc/settled_value.h"

namespace qm {
namespace {

// There is one schedule per filing status, in the order single, head of house, separated, joint.
// Each row holds its upper limit, its rate and its base, which is the tax at the row's lower
// limit. Example for single: the second row's base is 0.10 x 7150 = 715, and the third's is 715 +
// 0.15 x (29050 - 7150) = 4000.
constexpr std::array<FederalSchedule, 4> kFederalSchedules = {{
    // Single
    {{{7150, 0.10, 0},
      {29050, 0.15, 715},
      {70350, 0.25, 4000},
      {146750, 0.28, 14325},
      {319100, 0.33, 35717},
      {kNoUpperLimit, 0.35, 92592.50}}},
    // Head of House
    {{{10200, 0.10, 0},
      {38900, 0.15, 1020},
      {100500, 0.25, 5325},
      {162700, 0.28, 20725},
      {319100, 0.33, 38141},
      {kNoUpperLimit, 0.35, 89753}}},
    // Separated
    {{{7150, 0.10, 0},
      {29050, 0.15, 715},
      {58625, 0.25, 4000},
      {89325, 0.28, 11393.75},
      {159550, 0.33, 19989.75},
      {kNoUpperLimit, 0.35, 43164}}},
    // Joint
    {{{14300, 0.10, 0},
      {58100, 0.15, 1430},
      {117250, 0.25, 8000},
      {178650, 0.28, 22787.50},
      {319100, 0.33, 39979.50},
      {kNoUpperLimit, 0.35, 86328}}},
}};

// Bands of the Tax Table: 0-5, 5-15, 15-25, then of 25 and from 3,000 of 50.
constexpr std::array<TaxTableBands, 5> kTaxTableBands = {{
    {0, 5}, {5, 10}, {15, 10}, {25, 25}, {3000, 50}}};

// The upper limits are 1242 times kIowaBracketUnits, and each base is the cumulative tax cut to
// the cent: 0.0036 x 1242 = 4.4712 gives 4.47, and 4.4712 + 0.0072 x 1242 = 13.4136 gives 13.41.
constexpr IowaSchedule kIowaSchedule = {{
    {1242, 0.0036, 0},
    {2484, 0.0072, 4.47},
    {4968, 0.0243, 13.41},
    {11178, 0.0450, 73.77},
    {18630, 0.0612, 353.22},
    {24840, 0.0648, 809.28},
    {37260, 0.0680, 1211.69},
    {55890, 0.0792, 2056.25},
    {kNoUpperLimit, 0.0898, 3531.75},
}};

// These are the multiples of the bracket unit for each closed row, one fewer than the schedule's
// rows; the last row stays open-ended.
constexpr std::array<double, 8> kIowaBracketUnits = {1, 2, 4, 9, 15, 20, 30, 45};

constexpr std::array<ShareBelow, 5> kIowaChildCareShares = {{
    {10000, 0.75}, {20000, 0.65}, {25000, 0.55}, {35000, 0.50}, {40000, 0.40}}};

// The self-employment rate is social security 0.124 plus Medicare 0.029, and each employee rate is
// half of the matching self-employment rate.
constexpr SocialSecurityRules kSocialSecurity2004 = {
    .netEarningsShare = 0.9235,
    .minimumNetEarnings = 400,
    .wageBase = 87900,
    .selfEmploymentRate = 0.153,
    .socialSecurityRate = 0.124,
    .medicareRate = 0.029,
    .employeeSocialSecurityRate = 0.062,
    .employeeMedicareRate = 0.0145,
    .room = SelfEmploymentRoom::FederalGrossIncome,
};

// The law set uses this one earned-income measure for the child tax credit, the earned income
// credit and the child care credit.
constexpr EarnedIncomeRule kLawEarnedIncome = {
    .withEicFlaggedOtherIncome = true, .lessHalfSelfEmploymentTax = true, .notBelowZero = true};

TaxRules MakeProgramRules() {
    TaxRules r{};
    r.ruleSet = TaxRuleSet::Program;
    // Each four-amount array follows ForStatus's order: single, head of house, separated, joint.
    r.federal = {
        .exemptionAmount = 3100,
        .standardDeduction = {4850, 7150, 4850, 9700},
        .additionalStandardDeduction = {1200, 1200, 950, 950},
        .additionForEachCondition = false,
        .phaseOutThreshold = {139500, 174400, 104625, 209250},
        .phaseOutStep = {2500, 2500, 1250, 2500},
        .phaseOutSharePerStep = 0.02,
        .phaseOutCounting = StepCounting::ThresholdCountsOne,
        .schedules = kFederalSchedules,
        .taxMethod = FederalTaxMethod::ExactSchedule,
        .taxTableBelow = 0,
        .taxTableBands = kTaxTableBands,
    };
    // FullSteps counts only whole steps of 1000 over the threshold: 999 over gives no reduction,
    // and 1999 over gives one step of 50.
    r.childTaxCredit = {
        .perChild = 1000,
        .threshold = {75000, 110000, 55000, 110000},
        .measuredOn = CreditIncome::FederalGrossIncome,
        .reductionPerStep = 50,
        .reductionStep = 1000,
        .reductionCounting = StepCounting::FullSteps,
        .afterDependentCareCredit = false,
        .refundable = false,
        .refundableShare = 0,
        .refundableEarnedIncomeFloor = 0,
        .payrollTaxRuleFromChildren = 0,
        .earnedIncome = {},
    };
    r.socialSecurity = kSocialSecurity2004;
    // Index 2 of limit and limitJoint is the top limit that CheckTables requires the earned income
    // credit tables to reach.
    r.eic = {
        .source = EicSource::TableFiles,
        .limit = {11230, 29666, 33692},
        .limitJoint = {12230, 30666, 34692},
        .earnedIncome = {.withEicFlaggedOtherIncome = true},
        .legacyHalfJointIsJoint = false,
        .columns = {},
        .jointThresholdAddition = 0,
        .bandWidth = 50,
        .adjustedGrossIncomeTest = false,
        .agiTestFrom = {},
        .agiTestFromJoint = {},
        .investmentIncomeLimit = std::nullopt,
        .iowaShare = 0.065,
    };
    r.iowa = {
        .standardDeductionOnePerson = 1580,
        .standardDeductionTwoPersons = 3880,
        .schedule = kIowaSchedule,
        .personalCredit = 40,
        .secondPersonalCredit = 40,
        .over65Credit = 20,
        .blindCredit = 20,
        .dependentCredit = 40,
        .lowIncomeLimitSingle = 9000,
        .lowIncomeLimitOther = 13500,
        .alternateTaxFrom = std::nullopt,
        .alternateTaxRate = 0,
        .singleNetIncomeKept = std::nullopt,
    };
    // The rate falls one point for each 2000 of the table's limits, from 0.30 at 10000 to 0.21 at
    // 28000, with 0.20 above the table.
    r.childCare = {
        .limitOneChild = 2400,
        .limitMoreChildren = 4800,
        .noCreditWithoutChildrenInCare = false,
        .limitedToEarnedIncome = false,
        .earnedIncome = {},
        .rateMethod = DependentCareRate::EarnedIncomeTable,
        .earnedIncomeRates = {{{10000, 0.30}, {12000, 0.29}, {14000, 0.28}, {16000, 0.27},
                               {18000, 0.26}, {20000, 0.25}, {22000, 0.24}, {24000, 0.23},
                               {26000, 0.22}, {28000, 0.21}}},
        .rateAboveTable = 0.20,
        .slidingTopPoints = 0,
        .slidingFloorPoints = 0,
        .slidingFrom = 0,
        .slidingStep = 0,
        .beforeChildTaxCredit = false,
        .iowaShares = kIowaChildCareShares,
        .iowaShareBase = IowaShareBase::StateGrossIncome,
        .iowaRefund = IowaRefund::BeyondTaxUnlessTaxGreater,
    };
    return r;
}

// The law set starts from a copy of the program rules, so every field not reassigned below keeps
// the program's value. That includes the federal and Iowa schedules and every social security
// figure except the room.
TaxRules MakeLaw2004Rules() {
    TaxRules r = MakeProgramRules();
    r.ruleSet = TaxRuleSet::Law2004;

    r.federal.additionForEachCondition = true;
    r.federal.phaseOutThreshold = {142700, 178350, 107025, 214050};
    // StepOrPart counts any part of a step as a whole step, where ThresholdCountsOne also counts
    // the threshold itself as one step.
    r.federal.phaseOutCounting = StepCounting::StepOrPart;
    r.federal.taxMethod = FederalTaxMethod::TaxTableBelowLimit;
    r.federal.taxTableBelow = 100000;

    r.childTaxCredit.threshold = {75000, 75000, 55000, 110000};
    r.childTaxCredit.measuredOn = CreditIncome::AdjustedGrossIncome;
    r.childTaxCredit.reductionCounting = StepCounting::StepOrPart;
    r.childTaxCredit.afterDependentCareCredit = true;
    r.childTaxCredit.refundable = true;
    r.childTaxCredit.refundableShare = 0.15;
    r.childTaxCredit.refundableEarnedIncomeFloor = 10750;
    r.childTaxCredit.payrollTaxRuleFromChildren = 3;
    r.childTaxCredit.earnedIncome = kLawEarnedIncome;

    r.socialSecurity.room = SelfEmploymentRoom::SocialSecurityWages;

    r.eic.source = EicSource::Parameters;
    r.eic.limit = {11490, 30338, 34458};
    r.eic.limitJoint = {12490, 31338, 35458};
    r.eic.earnedIncome = kLawEarnedIncome;
    r.eic.legacyHalfJointIsJoint = true;
    r.eic.columns = {{{0.0765, 5100, 0.0765, 6390},
                      {0.34, 7660, 0.1598, 14040},
                      {0.40, 10750, 0.2106, 14040}}};
    r.eic.jointThresholdAddition = 1000;
    r.eic.adjustedGrossIncomeTest = true;
    r.eic.agiTestFrom = {6400, 14050, 14050};
    r.eic.agiTestFromJoint = {7400, 15050, 15050};
    r.eic.investmentIncomeLimit = 2650;

    r.iowa.alternateTaxFrom = 13500;
    r.iowa.alternateTaxRate = 0.0898;
    r.iowa.singleNetIncomeKept = 9000;

    r.childCare.limitOneChild = 3000;
    r.childCare.limitMoreChildren = 6000;
    r.childCare.noCreditWithoutChildrenInCare = true;
    r.childCare.limitedToEarnedIncome = true;
    r.childCare.earnedIncome = kLawEarnedIncome;
    r.childCare.rateMethod = DependentCareRate::SlidingByAdjustedIncome;
    r.childCare.slidingTopPoints = 35;
    r.childCare.slidingFloorPoints = 20;
    r.childCare.slidingFrom = 15000;
    r.childCare.slidingStep = 2000;
    r.childCare.beforeChildTaxCredit = true;
    r.childCare.iowaShareBase = IowaShareBase::StateNetIncome;
    r.childCare.iowaRefund = IowaRefund::AllNotAllowed;
    return r;
}

}  // namespace

// An unknown status gives an empty result, not a default amount.
std::optional<double> ForStatus(const ByStatus& amounts, FilingStatusKind status) {
    switch (status) {
        case FilingStatusKind::Single: return amounts[0];
        case FilingStatusKind::HeadOfHouse: return amounts[1];
        case FilingStatusKind::Separated: return amounts[2];
        case FilingStatusKind::Joint: return amounts[3];
        case FilingStatusKind::Unknown: break;
    }
    return std::nullopt;
}

// Worked with a step of 2500: an excess of 2600 gives 1, 2 and 2 under FullSteps, StepOrPart and
// ThresholdCountsOne; an excess of 5000 gives 2, 2 and 3; an excess of 0 gives 0, 0 and 1.
double CountSteps(StepCounting counting, double excess, double step) {
    switch (counting) {
        case StepCounting::FullSteps: return excess >= step ? std::floor(excess / step) : 0.0;
        // Settled first, so a quotient that should be exactly 2 but comes out a hair above is not
        // rounded up to 3.
        case StepCounting::StepOrPart: return excess > 0 ? std::ceil(Settled(excess / step)) : 0.0;
        case StepCounting::ThresholdCountsOne:
            // An excess of exactly zero, which is income at the threshold, already counts one
            // step.
            return excess >= 0 ? std::floor(Settled(excess / step)) + 1.0 : 0.0;
    }
    return 0.0;
}

const TaxRules& ProgramTaxRules() {
    // The rules are built once, on the first call; a function-local static is initialized once
    // even under concurrent calls, and the reference stays valid for the rest of the program.
    static const TaxRules rules = MakeProgramRules();
    return rules;
}

const TaxRules& Law2004TaxRules() {
    static const TaxRules rules = MakeLaw2004Rules();
    return rules;
}

const TaxRules& TaxRulesFor(TaxRuleSet ruleSet) {
    // Every rule set other than Law2004 gets the program rules.
    return ruleSet == TaxRuleSet::Law2004 ? Law2004TaxRules() : ProgramTaxRules();
}

// Rebuilds the Iowa schedule with the upper limits scaled by unit and the bases recomputed from
// the unchanged rates. Example with a unit of 1000: the first row ends at 1000, the second row's
// base is 0.0036 x 1000 = 3.60, and the third's is 3.60 + 0.0072 x 1000 = 10.80.
IowaSchedule IowaScheduleForUnit(double unit) {
    IowaSchedule schedule = kIowaSchedule;
    double lowerLimit = 0.0;
    double exactBase = 0.0;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        ScheduleRow& row = schedule[i];
        // The base is the cumulative tax at the lower limit, cut to the cent.
        row.base = std::floor(Settled(exactBase * 100.0)) / 100.0;
        // The base is set before this test, so the last row still gets its base while keeping
        // kNoUpperLimit as its limit.
        if (i == kIowaBracketUnits.size()) break;
        row.upTo = unit * kIowaBracketUnits[i];
        exactBase += row.rate * (row.upTo - lowerLimit);
        lowerLimit = row.upTo;
    }
    return schedule;
}

}  // namespace qm
