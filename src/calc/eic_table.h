// The earned income credit tables of the data folder: records of four
// numbers - the lower end of a 50-dollar band of earned income, then the
// credit with no, one, and two or more qualifying children - in ascending
// order of the band.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kEicTableJoint = "qmk7#2.txt";
inline constexpr const char* kEicTableOther = "qmk7#1.txt";  // every status but "Joint"

inline constexpr std::size_t kEicFieldsPerRecord = 4;
inline constexpr double kEicBandWidth = 50.0;

struct EicLookup {
    bool ok = false;
    std::optional<double> credit;  // nullopt: the table ends before the band
    std::string problem;           // why the table could not be read
};

// Reads the table from the top until the band that holds `earned` (the first
// record whose lower end + 50 is above it, so an income below the first band
// takes the first record) and gives its credit for `eicChildren`.
EicLookup LookUpEicCredit(std::string_view dataPath, std::string_view tableName, double earned,
                          double eicChildren);

}  // namespace qm
