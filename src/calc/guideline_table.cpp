/*
 * Finds a support percentage: the child count picks a table file, the noncustodial whole-dollar
 * income picks one of ten percentage columns, and records are scanned in order for the first whose
 * custodial limit covers the custodial income. Each record read is range-checked before its cell
 * is used, so a bad percentage in any record up to the answering one fails the lookup, while later
 * records are never read. GuidelineLookup carries either the percentage or the problem text.
 */
#include "calc/guideline_table.h"

#include <array>
#include <cmath>

#include "calc/settled_value.h"
#include "calc/table_fields.h"

namespace qm {
namespace {

// Inclusive upper bounds of the ten noncustodial income bands; the last, 1e14, puts every finite
// income up to it in band 9.
constexpr std::array<double, 10> kNoncustodialBounds = {600,  700,  800,  900,  1000,
                                                        2000, 3000, 4000, 5000, 1e14};

}  // namespace

std::string GuidelineTableName(double supportChildren) {
    // Floor, then clamp: 2.7 children gives 2, zero or a negative count gives 1, and 7 gives 5.
    int children = static_cast<int>(std::floor(supportChildren));
    if (children < 1) children = 1;
    if (children > 5) children = 5;
    return "qmknoc" + std::to_string(children) + ".";
}

std::vector<int> ColumnsOutsidePercentageRange(std::span<const double> record) {
    std::vector<int> columns;
    // Cell 0 is the custodial limit, not a percentage, so it is skipped. The negated test also
    // catches NaN, which fails both comparisons.
    for (std::size_t cell = 1; cell < record.size(); ++cell) {
        if (!(record[cell] >= 0.0 && record[cell] <= 100.0)) columns.push_back(static_cast<int>(cell) + 1);
    }
    return columns;
}

std::string OutsidePercentageRange(double cell) {
    return "the percentage " + TableNumberText(cell) + " is outside 0 to 100";
}

double WholeDollarsUp(double monthlyIncome) { return std::ceil(Settled(monthlyIncome)); }

int GuidelineColumn(double noncustodialWholeDollars) {
    for (std::size_t i = 0; i < kNoncustodialBounds.size(); ++i) {
        // Bounds are inclusive: 600 gives index 0 and 650 gives 1. An income above the last bound,
        // or NaN, falls through to index 9.
        if (kNoncustodialBounds[i] >= noncustodialWholeDollars) return static_cast<int>(i);
    }
    return static_cast<int>(kNoncustodialBounds.size()) - 1;
}

GuidelineLookup LookUpGuidelinePercentage(std::string_view dataPath, double supportChildren,
                                          double custodialWholeDollars,
                                          double noncustodialWholeDollars) {
    GuidelineLookup lookup;
    lookup.tableName = GuidelineTableName(supportChildren);
    const TableFile table = LoadTableFile(dataPath, lookup.tableName);
    if (!table.bytes) {
        lookup.problem = table.problem;
        return lookup;
    }

    // Plus one because field 0 of a record is the limit, so index 1 (an income of 650) reads field
    // 2.
    const int column = 1 + GuidelineColumn(noncustodialWholeDollars);
    TableFieldReader reader(*table.bytes);
    std::array<double, kGuidelineFieldsPerRecord> record{};
    for (int n = 1; n <= kGuidelineRecordCount; ++n) {
        const auto status = reader.ReadRecord(record);
        if (status != TableFieldReader::Status::Ok) {
            lookup.problem = status == TableFieldReader::Status::End
                                 ? "the file ends at record " + std::to_string(n)
                                 : DescribeBadRecord(n, reader.fault(), kGuidelineFieldsPerRecord);
            return lookup;
        }
        if (const std::vector<int> outside = ColumnsOutsidePercentageRange(record); !outside.empty()) {
            const int first = outside.front();
            lookup.problem = TablePlace(n, first) + ": " +
                             OutsidePercentageRange(record[static_cast<std::size_t>(first) - 1]);
            return lookup;
        }
        const double percentage = record[static_cast<std::size_t>(column)];
        // A covering record with a 0 percentage does not stop the scan, so a later record with a
        // higher limit may answer.
        if (record[0] >= custodialWholeDollars && percentage > 0) {
            lookup.ok = true;
            lookup.percentage = percentage;
            return lookup;
        }
    }
    // All records read without a stop: above the last limit the last record
    // gives the percentage (even 0); otherwise every covering cell was 0.
    lookup.ok = true;
    // record holds the 60th record here, because every pass of the loop overwrote it.
    lookup.percentage = custodialWholeDollars > record[0] ? record[static_cast<std::size_t>(column)] : 0.0;
    return lookup;
}

}  // namespace qm
