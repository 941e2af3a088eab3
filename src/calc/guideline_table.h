// The guideline percentage tables "qmknoc1." to "qmknoc5." of the data folder:
// 60 records of a custodial income limit and ten percentages, one per band of
// the noncustodial parent's net monthly income.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr int kGuidelineRecordCount = 60;
inline constexpr std::size_t kGuidelineFieldsPerRecord = 11;  // the custodial limit, ten percentages

// The 1-based columns of a record whose percentage is outside 0 to 100: a
// damaged table, never a support amount.
std::vector<int> ColumnsOutsidePercentageRange(std::span<const double> record);
// "the percentage 250 is outside 0 to 100"
std::string OutsidePercentageRange(double cell);

// The table for a number of support children (1 when 0 or less; 5 or more
// share the last table).
std::string GuidelineTableName(double supportChildren);

// A monthly income raised to the next whole dollar when it has cents.
double WholeDollarsUp(double monthlyIncome);

// Index 0..9 of the percentage column for a whole-dollar noncustodial income.
int GuidelineColumn(double noncustodialWholeDollars);

struct GuidelineLookup {
    bool ok = false;
    double percentage = 0.0;  // as in the table: 25 for 25 %
    std::string tableName;
    std::string problem;  // why the table could not be read
};

// Looks the percentage up in the table for the support children. Records are
// read in order until one whose limit covers the custodial income gives a
// percentage above 0; a custodial income above the last limit takes the last
// record's percentage. A record read that holds a percentage outside 0 to
// 100 fails the lookup like one that cannot be read.
GuidelineLookup LookUpGuidelinePercentage(std::string_view dataPath, double supportChildren,
                                          double custodialWholeDollars,
                                          double noncustodialWholeDollars);

}  // namespace qm
