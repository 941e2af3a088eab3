// Depreciation of an asset of cost C with salvage value S at the end of a
// useful life of L whole years, for year Y (1 to L).
#pragma once

namespace qm::finance {

// (C - S) / L, the same every year.
double StraightLineDepreciation(double cost, double salvage, int lifeYears);

// (C - S) * (L - Y + 1) * 2 / (L * (L + 1)).
double SumOfYearsDepreciation(double cost, double salvage, int lifeYears, int year);

// Twice the straight-line rate on the value left after the years before,
// never taking the value below the salvage value.
double DoubleDecliningDepreciation(double cost, double salvage, int lifeYears, int year);

}  // namespace qm::finance
