// The number tables of the data folder: numbers separated by commas or line
// ends, a fixed count per record (normally one record per line). Blank lines
// are skipped; a record cut short or a field that is not a number is a read
// error of the table.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

// A table file's bytes, found in the data folder without regard to letter
// case; without bytes, `problem` says why.
struct TableFile {
    std::optional<std::string> bytes;
    std::string problem;
};
TableFile LoadTableFile(std::string_view dataPath, std::string_view tableName);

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
    // The next field, scanned only when asked for: lookups stop at their
    // record, so the rest of a large table is never touched.
    bool NextField(std::string_view& field);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool inLine_ = false;  // pos_ is inside a line, after a comma
};

}  // namespace qm
