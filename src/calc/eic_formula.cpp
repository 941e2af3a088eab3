/*
 * Computes the earned income credit from rule parameters instead of a table file. EicColumnFor
 * turns a child count into a column, EicTableAmount applies the phase-in and phase-out formula at
 * the midpoint of the income's band, and EicWithIncomeTest runs that formula on earned income and,
 * when the rules ask for it, on adjusted gross income too.
 */
#include "calc/eic_formula.h"

#include <algorithm>
#include <cmath>

#include "calc/settled_value.h"

namespace qm {

std::size_t EicColumnFor(double eicChildren) {
    // Fractional counts fall to a column by comparison: 1.5 gives column 2, 0.5 and any negative
    // count give column 0.
    return eicChildren > 1 ? 2 : (eicChildren == 1 ? 1 : 0);
}

double EicTableAmount(const EicRules& rules, bool joint, std::size_t column, double income) {
    const double x = Settled(income);
    const double limit = (joint ? rules.limitJoint : rules.limit)[column];
    if (x <= 0 || x >= limit) return 0.0;
    // With a band width of 50, an income of 1234 gives lower 1200, upper 1250 and midpoint 1225.
    const double lower = std::floor(x / rules.bandWidth) * rules.bandWidth;
    const double upper = lower + rules.bandWidth;
    // When the band crosses the limit, only its part below the limit counts: lower 1200 and limit
    // 1230 give midpoint 1215.
    const double midpoint = upper > limit ? (lower + limit) / 2.0 : lower + rules.bandWidth / 2.0;

    const EicColumn& c = rules.columns[column];
    const double threshold = c.phaseOutThreshold + (joint ? rules.jointThresholdAddition : 0.0);
    double credit = c.phaseInRate * std::min(midpoint, c.earnedIncomeAmount);
    if (midpoint > threshold) credit -= c.phaseOutRate * (midpoint - threshold);
    // A phase-out that takes the credit below zero yields 0.
    return credit > 0 ? RoundHalfAway(credit, 0) : 0.0;
}

double EicWithIncomeTest(const EicRules& rules, bool joint, std::size_t column, double earnedIncome,
                         double adjustedGrossIncome) {
    const double credit = EicTableAmount(rules, joint, column, earnedIncome);
    if (!rules.adjustedGrossIncomeTest) return credit;
    const double testFrom = (joint ? rules.agiTestFromJoint : rules.agiTestFrom)[column];
    const double agi = Settled(adjustedGrossIncome);
    // An AGI equal to the earned income would give the same amount again, so the second formula
    // run is skipped.
    if (agi == Settled(earnedIncome) || agi < testFrom) return credit;
    return std::min(credit, EicTableAmount(rules, joint, column, adjustedGrossIncome));
}

}  // namespace qm
