#include "calc/guideline_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/numeric_table.h"
#include "calc/settled_value.h"

namespace qm {
namespace {

constexpr std::size_t kRecordCount = 60;
constexpr std::size_t kFieldsPerRecord = 11;
constexpr std::array<double, 10> kNoncustodialBounds = {600,  700,  800,  900,  1000,
                                                        2000, 3000, 4000, 5000, 1e14};

}  // namespace

std::string GuidelineTableName(double supportChildren) {
    int children = static_cast<int>(std::floor(supportChildren));
    if (children < 1) children = 1;
    if (children > 5) children = 5;
    return "qmknoc" + std::to_string(children) + ".";
}

double WholeDollarsUp(double monthlyIncome) { return std::ceil(Settled(monthlyIncome)); }

int GuidelineColumn(double noncustodialWholeDollars) {
    for (std::size_t i = 0; i < kNoncustodialBounds.size(); ++i) {
        if (kNoncustodialBounds[i] >= noncustodialWholeDollars) return static_cast<int>(i);
    }
    return static_cast<int>(kNoncustodialBounds.size()) - 1;
}

GuidelineLookup LookUpGuidelinePercentage(std::string_view dataPath, double supportChildren,
                                          double custodialWholeDollars,
                                          double noncustodialWholeDollars) {
    GuidelineLookup lookup;
    lookup.tableName = GuidelineTableName(supportChildren);
    const NumericTableRead read = LoadNumericTable(dataPath, lookup.tableName, kFieldsPerRecord);
    if (!read.table) {
        lookup.problem = read.error;
        return lookup;
    }
    const auto& records = read.table->records;
    const std::size_t column = 1 + static_cast<std::size_t>(GuidelineColumn(noncustodialWholeDollars));
    const std::size_t count = std::min(records.size(), kRecordCount);
    for (std::size_t n = 0; n < count; ++n) {
        const double percentage = records[n][column];
        if (records[n][0] >= custodialWholeDollars && percentage > 0) {
            lookup.ok = true;
            lookup.percentage = percentage;
            return lookup;
        }
    }
    if (count < kRecordCount) {
        lookup.problem = "it holds " + std::to_string(count) + " of the " +
                         std::to_string(kRecordCount) + " records";
        return lookup;
    }
    // All records read without a stop: above the last limit the last record
    // gives the percentage (even 0); otherwise every covering cell was 0.
    const auto& last = records[kRecordCount - 1];
    lookup.ok = true;
    lookup.percentage = custodialWholeDollars > last[0] ? last[column] : 0.0;
    return lookup;
}

}  // namespace qm
