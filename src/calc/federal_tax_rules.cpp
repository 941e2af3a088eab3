/*
 * Federal amounts by filing status under a FederalRules set. ScheduleOf maps a status to one of
 * four schedules, with none for Unknown. ScheduleTax walks the bracket rows, and TaxTableTax
 * evaluates a schedule at the midpoint of the income's band. FederalTax picks between the two;
 * ChildTaxCredit and PhasedOutExemptions reduce an amount by each step of income that CountSteps
 * finds over the status threshold.
 */
#include "calc/federal_tax_rules.h"

#include <cmath>

#include "calc/settled_value.h"

namespace qm {
namespace {

const FederalSchedule* ScheduleOf(const FederalRules& rules, FilingStatusKind status) {
    // The schedules array is in the order Single, head of household, Separated, Joint.
    switch (status) {
        case FilingStatusKind::Single: return &rules.schedules[0];
        case FilingStatusKind::HeadOfHouse: return &rules.schedules[1];
        case FilingStatusKind::Separated: return &rules.schedules[2];
        case FilingStatusKind::Joint: return &rules.schedules[3];
        case FilingStatusKind::Unknown: break;
    }
    return nullptr;
}

double ScheduleTax(const FederalSchedule& schedule, double taxableIncome) {
    double lowerLimit = 0.0;
    for (const ScheduleRow& row : schedule) {
        // Each row's base is the tax at its lower limit: rows up to 10000 (base 0, rate 0.1) and
        // 40000 (base 1000, rate 0.15) tax 25000 as 1000 + 0.15 × 15000 = 3250.
        if (taxableIncome <= row.upTo) return row.base + row.rate * (taxableIncome - lowerLimit);
        lowerLimit = row.upTo;
    }
    return 0.0;  // unreachable: the last row has no limit
}

// The Tax Table's amount: the schedule at the midpoint of the band that
// holds the income, rounded to the dollar.
double TaxTableTax(const FederalRules& rules, const FederalSchedule& schedule, double taxableIncome) {
    const double income = Settled(taxableIncome);
    const TaxTableBands* run = &rules.taxTableBands.front();
    for (const TaxTableBands& next : rules.taxTableBands) {
        // Keeps the last run in list order whose start is at or below the income; an income below
        // every start uses the first run.
        if (income >= next.from) run = &next;
    }
    // A run from 3000 with width 50 puts 3237 in the band from 3200, taxed at 3225.
    const double lower = run->from + std::floor(Settled((income - run->from) / run->width)) * run->width;
    return RoundHalfAway(ScheduleTax(schedule, lower + run->width / 2.0), 0);
}

}  // namespace

std::optional<double> FederalScheduleTax(FilingStatusKind status, double taxableIncome,
                                         const FederalRules& rules) {
    const FederalSchedule* schedule = ScheduleOf(rules, status);
    if (schedule == nullptr) return std::nullopt;
    return ScheduleTax(*schedule, taxableIncome);
}

std::optional<double> FederalTax(const FederalRules& rules, FilingStatusKind status,
                                 double taxableIncome) {
    const FederalSchedule* schedule = ScheduleOf(rules, status);
    if (schedule == nullptr) return std::nullopt;
    // The table method applies only below taxTableBelow; at or above it the exact schedule is
    // used.
    if (rules.taxMethod == FederalTaxMethod::TaxTableBelowLimit &&
        Settled(taxableIncome) < rules.taxTableBelow) {
        return TaxTableTax(rules, *schedule, taxableIncome);
    }
    return ScheduleTax(*schedule, taxableIncome);
}

std::optional<double> ChildTaxCredit(const ChildTaxCreditRules& rules, FilingStatusKind status,
                                     double qualifyingChildren, double income) {
    const auto threshold = ForStatus(rules.threshold, status);
    if (!threshold) return std::nullopt;
    double credit = rules.perChild * (qualifyingChildren > 0 ? qualifyingChildren : 0.0);
    const double excess = Settled(income - *threshold);
    credit -= rules.reductionPerStep * CountSteps(rules.reductionCounting, excess, rules.reductionStep);
    // 2 children at 2000 less 3 steps of 50 give 3850; a reduction larger than the credit gives 0.
    return credit < 0 ? 0.0 : credit;
}

double PhasedOutExemptions(const FederalRules& rules, FilingStatusKind status,
                           double personalExemptions, double adjustedGrossIncome) {
    const auto threshold = ForStatus(rules.phaseOutThreshold, status);
    if (!threshold) return personalExemptions;
    const double step = *ForStatus(rules.phaseOutStep, status);
    const double over = Settled(adjustedGrossIncome - *threshold);
    const double steps = CountSteps(rules.phaseOutCounting, over, step);
    // No steps over the threshold returns the exemptions unchanged.
    if (steps == 0) return personalExemptions;
    // Exemptions 8000, 3 steps and a share of 0.02 give 8000 − 0.06 × 8000 = 7520, held at 0 or
    // more.
    const double reduced = personalExemptions - steps * rules.phaseOutSharePerStep * personalExemptions;
    return reduced < 0 ? 0.0 : reduced;
}

}  // namespace qm
