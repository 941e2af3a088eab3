/*
 * Finds the credit by reading the table file one record at a time and stopping at the first band
 * whose upper end is above the earned income. A file that will not load or a bad record leaves ok
 * false with the problem text; reaching the end gives ok true and no credit.
 */
#include "calc/eic_table.h"

#include <array>

#include "calc/settled_value.h"
#include "calc/table_fields.h"

namespace qm {

EicLookup LookUpEicCredit(std::string_view dataPath, std::string_view tableName, double earned,
                          double eicChildren) {
    EicLookup lookup;
    const TableFile table = LoadTableFile(dataPath, tableName);
    if (!table.bytes) {
        lookup.problem = table.problem;
        return lookup;
    }

    // Field 0 holds the band's lower end, so the credit columns are 1 to 3.
    const std::size_t column = eicChildren > 1 ? 3 : (eicChildren == 1 ? 2 : 1);
    const double settledEarned = Settled(earned);
    TableFieldReader reader(*table.bytes);
    std::array<double, kEicFieldsPerRecord> record{};
    // n numbers the records from 1 so that a bad one can be named in the problem text.
    for (int n = 1;; ++n) {
        const auto status = reader.ReadRecord(record);
        if (status == TableFieldReader::Status::Bad) {
            lookup.problem = DescribeBadRecord(n, reader.fault(), kEicFieldsPerRecord);
            return lookup;
        }
        if (status == TableFieldReader::Status::End) {
            lookup.ok = true;
            return lookup;
        }
        // A record starting at 1200 takes an earned income of 1249.99, since 1250 is above it;
        // 1250 itself goes on to the next record.
        if (record[0] + kEicBandWidth > settledEarned) {
            lookup.ok = true;
            lookup.credit = record[column];
            return lookup;
        }
    }
}

}  // namespace qm
