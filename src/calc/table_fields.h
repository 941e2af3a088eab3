// The number tables of the data folder: numbers separated by commas or line
// ends, a fixed count per record (normally one record per line). Blank lines
// are skipped; a record cut short or a field that is not a number is a read
// error of the table.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

class TableFieldReader {
public:
    enum class Status { Ok, End, Bad };

    // `bytes` must outlive the reader.
    explicit TableFieldReader(std::string_view bytes);

    // Reads the next record into `out` (its size is the field count). End
    // when no field is left; Bad when the record is cut short or a field is
    // not a number. Fields after the last record read are never examined.
    Status ReadRecord(std::span<double> out);

private:
    std::vector<std::string_view> fields_;
    std::size_t next_ = 0;
};

}  // namespace qm
