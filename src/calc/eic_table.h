// The earned income credit tables of the data folder: records of four
// numbers - the lower end of a 50-dollar band of earned income, then the
// credit with no, one, and two or more qualifying children - in ascending
// order of the band.
#pragma once

#include <cstddef>
#include <optional>

#include "calc/numeric_table.h"

namespace qm {

inline constexpr const char* kEicTableJoint = "qmk7#2.txt";
inline constexpr const char* kEicTableOther = "qmk7#1.txt";  // every status but "Joint"
inline constexpr std::size_t kEicFieldsPerRecord = 4;

// The credit of the band that holds `earned` (the first record whose lower
// end + 50 is above it, so an income below the first band takes the first
// record), in the column for `eicChildren`; nullopt when the table ends
// before such a band.
std::optional<double> EicTableCredit(const NumericTable& table, double earned, double eicChildren);

}  // namespace qm
