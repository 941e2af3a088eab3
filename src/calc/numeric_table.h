// The installed table files: numbers in plain decimal notation separated by
// commas or line ends, read a fixed count at a time as one record. A record
// may run over a line end; blank lines carry nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct NumericTable {
    std::vector<std::vector<double>> records;  // each of the fixed field count
};

// What reading a table gave: the table, or why it could not be read.
struct NumericTableRead {
    std::optional<NumericTable> table;
    std::string error;  // empty when `table` is set
};

// Parses table text. A field that is not a plain decimal number, or a last
// record with fewer fields than the count, makes the whole table unreadable:
// a damaged table must not yield a figure for a court form.
NumericTableRead ParseNumericTable(std::string_view bytes, std::size_t fieldsPerRecord);

// Finds `name` in the data folder (ignoring letter case), reads and parses it.
NumericTableRead LoadNumericTable(std::string_view dataPath, std::string_view name,
                                  std::size_t fieldsPerRecord);

}  // namespace qm
