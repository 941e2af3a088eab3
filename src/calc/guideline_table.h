// The guideline percentage tables "qmknoc1." to "qmknoc5." of the data folder:
// 60 records of a custodial income limit and ten percentages, one per band of
// the noncustodial parent's net monthly income.
#pragma once

#include <string>
#include <string_view>

namespace qm {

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
// record's percentage.
GuidelineLookup LookUpGuidelinePercentage(std::string_view dataPath, double supportChildren,
                                          double custodialWholeDollars,
                                          double noncustodialWholeDollars);

}  // namespace qm
