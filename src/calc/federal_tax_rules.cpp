#include "calc/federal_tax_rules.h"

#include <array>
#include <cmath>

#include "calc/settled_value.h"

namespace qm {
namespace {

struct Bracket {
    double upTo;  // upper limit of the row; the last row has none
    double rate;
    double base;  // tax at the row's lower limit
};

using Schedule = std::array<Bracket, 6>;
constexpr double kNoLimit = 1e300;

constexpr Schedule kSingle = {{{7150, 0.10, 0},
                               {29050, 0.15, 715},
                               {70350, 0.25, 4000},
                               {146750, 0.28, 14325},
                               {319100, 0.33, 35717},
                               {kNoLimit, 0.35, 92592.50}}};
constexpr Schedule kHeadOfHouse = {{{10200, 0.10, 0},
                                    {38900, 0.15, 1020},
                                    {100500, 0.25, 5325},
                                    {162700, 0.28, 20725},
                                    {319100, 0.33, 38141},
                                    {kNoLimit, 0.35, 89753}}};
constexpr Schedule kSeparated = {{{7150, 0.10, 0},
                                  {29050, 0.15, 715},
                                  {58625, 0.25, 4000},
                                  {89325, 0.28, 11393.75},
                                  {159550, 0.33, 19989.75},
                                  {kNoLimit, 0.35, 43164}}};
constexpr Schedule kJoint = {{{14300, 0.10, 0},
                              {58100, 0.15, 1430},
                              {117250, 0.25, 8000},
                              {178650, 0.28, 22787.50},
                              {319100, 0.33, 39979.50},
                              {kNoLimit, 0.35, 86328}}};

const Schedule* ScheduleOf(FilingStatusKind status) {
    switch (status) {
        case FilingStatusKind::Single: return &kSingle;
        case FilingStatusKind::HeadOfHouse: return &kHeadOfHouse;
        case FilingStatusKind::Separated: return &kSeparated;
        case FilingStatusKind::Joint: return &kJoint;
        case FilingStatusKind::Unknown: break;
    }
    return nullptr;
}

}  // namespace

std::optional<double> FederalScheduleTax(FilingStatusKind status, double taxableIncome) {
    const Schedule* schedule = ScheduleOf(status);
    if (schedule == nullptr) return std::nullopt;
    double lowerLimit = 0.0;
    for (const Bracket& row : *schedule) {
        if (taxableIncome <= row.upTo) return row.base + row.rate * (taxableIncome - lowerLimit);
        lowerLimit = row.upTo;
    }
    return std::nullopt;  // unreachable: the last row has no limit
}

std::optional<double> ChildTaxCredit(FilingStatusKind status, double qualifyingChildren,
                                     double federalGrossIncome) {
    double threshold = 0.0;
    switch (status) {
        case FilingStatusKind::Single: threshold = 75000; break;
        case FilingStatusKind::HeadOfHouse: threshold = 110000; break;
        case FilingStatusKind::Joint: threshold = 110000; break;
        case FilingStatusKind::Separated: threshold = 55000; break;
        case FilingStatusKind::Unknown: return std::nullopt;
    }
    double credit = 1000.0 * (qualifyingChildren > 0 ? qualifyingChildren : 0.0);
    const double excess = Settled(federalGrossIncome - threshold);
    if (excess >= 1000.0) credit -= 50.0 * std::floor(excess / 1000.0);
    return credit < 0 ? 0.0 : credit;
}

std::optional<double> FederalStandardDeduction(FilingStatusKind status) {
    switch (status) {
        case FilingStatusKind::Single: return 4850.0;
        case FilingStatusKind::HeadOfHouse: return 7150.0;
        case FilingStatusKind::Separated: return 4850.0;
        case FilingStatusKind::Joint: return 9700.0;
        case FilingStatusKind::Unknown: break;
    }
    return std::nullopt;
}

std::optional<double> AdditionalStandardDeduction(FilingStatusKind status) {
    switch (status) {
        case FilingStatusKind::Single:
        case FilingStatusKind::HeadOfHouse: return 1200.0;
        case FilingStatusKind::Separated:
        case FilingStatusKind::Joint: return 950.0;
        case FilingStatusKind::Unknown: break;
    }
    return std::nullopt;
}

double PhasedOutExemptions(FilingStatusKind status, double personalExemptions,
                           double adjustedGrossIncome) {
    double threshold = 0.0;
    double step = 2500.0;
    switch (status) {
        case FilingStatusKind::Joint: threshold = 209250; break;
        case FilingStatusKind::HeadOfHouse: threshold = 174400; break;
        case FilingStatusKind::Single: threshold = 139500; break;
        case FilingStatusKind::Separated:
            threshold = 104625;
            step = 1250.0;
            break;
        case FilingStatusKind::Unknown: return personalExemptions;
    }
    const double over = Settled(adjustedGrossIncome - threshold);
    if (over < 0) return personalExemptions;
    const double steps = std::floor(Settled(over / step)) + 1.0;
    const double reduced = personalExemptions - steps * 0.02 * personalExemptions;
    return reduced < 0 ? 0.0 : reduced;
}

}  // namespace qm
