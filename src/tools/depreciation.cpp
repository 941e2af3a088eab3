/*
 * Works out one year's depreciation by each of three methods on the same cost, salvage value and
 * life.
 */
#include "tools/depreciation.h"

#include <algorithm>

namespace qm::finance {

double StraightLineDepreciation(double cost, double salvage, int lifeYears) {
    return (cost - salvage) / lifeYears;
}

double SumOfYearsDepreciation(double cost, double salvage, int lifeYears, int year) {
    const double life = lifeYears;
    // With C=1000, S=100, L=5 and Y=1: 900 * 5 * 2 / 30 = 300.
    return (cost - salvage) * (life - year + 1.0) * 2.0 / (life * (life + 1.0));
}

double DoubleDecliningDepreciation(double cost, double salvage, int lifeYears, int year) {
    double value = cost;
    double depreciation = 0.0;
    // With C=1000, S=100 and L=5 the years give 400, 240, 144 and 86.4, then 29.6, the amount left
    // above salvage.
    for (int y = 1; y <= year; ++y) {
        depreciation = std::min(value * 2.0 / lifeYears, value - salvage);
        value -= depreciation;
    }
    return depreciation;
}

}  // namespace qm::finance
