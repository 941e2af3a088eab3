// The tax rules a calculation pass applies: every constant and rule choice
// of the federal, social security, Iowa, earned income credit and child care
// steps, held in one value. Each rule set is one instance; a further tax
// year is a further instance, not new branches in the steps. Rules that
// differ in kind between the sets are fields too (a method, a flag).
#pragma once

#include <array>
#include <optional>

#include "calc/filing_status.h"
#include "case/tax_rule_set.h"

namespace qm {

// One amount per filing status, in the order Single, Head of House,
// Separated, Joint (FilingStatusKind without Unknown).
using ByStatus = std::array<double, 4>;
// One amount per count of qualifying children: none, one, two or more.
using ByChildren = std::array<double, 3>;

std::optional<double> ForStatus(const ByStatus& amounts, FilingStatusKind status);

// How an excess over a threshold is counted in steps.
enum class StepCounting {
    FullSteps,           // one step per full step; nothing below one step
    StepOrPart,          // one step per step or part of one; nothing at the threshold
    ThresholdCountsOne,  // from the threshold on, the threshold itself counting one step
};
double CountSteps(StepCounting counting, double excess, double step);

// Which income goes into an "earned income".
struct EarnedIncomeRule {
    bool withEicFlaggedOtherIncome = false;
    bool lessHalfSelfEmploymentTax = false;
    bool notBelowZero = false;
};

struct ScheduleRow {
    double upTo;  // upper limit of the row, itself included; the last row has none
    double rate;
    double base;  // tax at the row's lower limit
};
inline constexpr double kNoUpperLimit = 1e300;
using FederalSchedule = std::array<ScheduleRow, 6>;
using IowaSchedule = std::array<ScheduleRow, 9>;

enum class FederalTaxMethod {
    ExactSchedule,       // the rate schedule on the taxable income itself
    TaxTableBelowLimit,  // below `taxTableBelow`: the schedule at the band's midpoint, to the dollar
};

// A run of equal Tax Table bands: from `from` in steps of `width` up to the
// next run.
struct TaxTableBands {
    double from;
    double width;
};

struct FederalRules {
    double exemptionAmount;
    ByStatus standardDeduction;
    ByStatus additionalStandardDeduction;  // for age 65 or blindness
    bool additionForEachCondition;         // false: one addition even when both hold
    ByStatus phaseOutThreshold;            // adjusted gross income
    ByStatus phaseOutStep;
    double phaseOutSharePerStep;  // of the unreduced exemptions
    StepCounting phaseOutCounting;
    std::array<FederalSchedule, 4> schedules;  // by status
    FederalTaxMethod taxMethod;
    double taxTableBelow;
    std::array<TaxTableBands, 5> taxTableBands;
};

enum class CreditIncome { FederalGrossIncome, AdjustedGrossIncome };

struct ChildTaxCreditRules {
    double perChild;
    ByStatus threshold;
    CreditIncome measuredOn;
    double reductionPerStep;
    double reductionStep;
    StepCounting reductionCounting;
    // The law's order: the credit is limited to the tax less the dependent
    // care credit allowed before it.
    bool afterDependentCareCredit;
    // The refundable additional credit: a share of the earned income above a
    // floor, or with enough children the payroll taxes less the EIC.
    bool refundable;
    double refundableShare;
    double refundableEarnedIncomeFloor;
    double payrollTaxRuleFromChildren;
    EarnedIncomeRule earnedIncome;
};

enum class SelfEmploymentRoom {
    // The program's rule: the wage base is used up by all other federal gross
    // income, and the 400 minimum counts only while that income is within it.
    FederalGrossIncome,
    // The law's rule: only social security wages use up the base; the 400
    // minimum always counts.
    SocialSecurityWages,
};

struct SocialSecurityRules {
    double netEarningsShare;
    double minimumNetEarnings;
    double wageBase;
    double selfEmploymentRate;  // social security and Medicare together
    double socialSecurityRate;
    double medicareRate;
    double employeeSocialSecurityRate;
    double employeeMedicareRate;
    SelfEmploymentRoom room;
};

enum class EicSource {
    TableFiles,  // the data folder's EIC tables
    Parameters,  // the credit formula, evaluated as the published table is
};

struct EicColumn {
    double phaseInRate;
    double earnedIncomeAmount;  // where the maximum credit is reached
    double phaseOutRate;
    double phaseOutThreshold;   // not joint
};

struct EicRules {
    EicSource source;
    ByChildren limit;       // at or above: no credit
    ByChildren limitJoint;
    EarnedIncomeRule earnedIncome;
    bool legacyHalfJointIsJoint;
    std::array<EicColumn, 3> columns;  // Parameters only
    double jointThresholdAddition;
    double bandWidth;
    // The adjusted gross income test: from these incomes on, an AGI that
    // differs from the earned income gives the smaller of the two credits.
    bool adjustedGrossIncomeTest;
    ByChildren agiTestFrom;
    ByChildren agiTestFromJoint;
    std::optional<double> investmentIncomeLimit;  // interest above it: no credit
    double iowaShare;
};

struct IowaRules {
    double standardDeductionOnePerson;  // "Single", "Separated", "1/2 Joint Status"
    double standardDeductionTwoPersons;  // "Head of House", "Joint"
    IowaSchedule schedule;
    double personalCredit;
    double secondPersonalCredit;  // "Head of House", "Joint"
    double over65Credit;
    double blindCredit;
    double dependentCredit;
    double lowIncomeLimitSingle;
    double lowIncomeLimitOther;
    // For every status but "Single": above this net income the table tax is
    // at most the rate on the net income above it.
    std::optional<double> alternateTaxFrom;
    double alternateTaxRate;
    // "Single": the tax after the credits may not leave less net income than this.
    std::optional<double> singleNetIncomeKept;
};

enum class DependentCareRate {
    EarnedIncomeTable,        // by earned income, rows of `earnedIncomeRates`
    SlidingByAdjustedIncome,  // top rate less a point per step or part of one
};
enum class IowaShareBase { StateGrossIncome, StateNetIncome };
enum class IowaRefund {
    // The part beyond the tax, but nothing when the tax is greater than it.
    BeyondTaxUnlessTaxGreater,
    // Everything the tax did not take.
    AllNotAllowed,
};

struct RateUpTo {
    double upTo;
    double rate;
};
struct ShareBelow {
    double below;
    double share;
};

struct ChildCareRules {
    double limitOneChild;
    double limitMoreChildren;
    bool noCreditWithoutChildrenInCare;  // false: no qualifying limit then
    bool limitedToEarnedIncome;
    EarnedIncomeRule earnedIncome;
    DependentCareRate rateMethod;
    std::array<RateUpTo, 10> earnedIncomeRates;
    double rateAboveTable;
    double slidingTopPoints;
    double slidingFloorPoints;
    double slidingFrom;
    double slidingStep;
    // The law's order: the federal credit is taken before the child tax
    // credit and limited by the tax before credits.
    bool beforeChildTaxCredit;
    std::array<ShareBelow, 5> iowaShares;
    IowaShareBase iowaShareBase;
    IowaRefund iowaRefund;
};

struct TaxRules {
    TaxRuleSet ruleSet;
    FederalRules federal;
    ChildTaxCreditRules childTaxCredit;
    SocialSecurityRules socialSecurity;
    EicRules eic;
    IowaRules iowa;
    ChildCareRules childCare;
};

// The program's own rules, unchanged from earlier versions.
const TaxRules& ProgramTaxRules();
// The 2004 federal and Iowa law as published.
const TaxRules& Law2004TaxRules();

const TaxRules& TaxRulesFor(TaxRuleSet ruleSet);

// The Iowa schedule of a year from its bracket unit: limits of 1, 2, 4, 9,
// 15, 20, 30 and 45 units, bases the tax at each lower limit to the cent.
IowaSchedule IowaScheduleForUnit(double unit);

}  // namespace qm
