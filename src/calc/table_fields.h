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

// What made a record unreadable, and in which of its fields.
struct TableFieldFault {
    enum class Kind { CutShort, NotANumber, NotFinite };
    Kind kind = Kind::CutShort;
    std::size_t field = 0;  // 0-based within the record: the first field missing or bad
    std::string text;       // the field as written (blanks trimmed)
};

// "the record ends after 3 of its 11 numbers", "\"x2\" is not a number", ...
std::string DescribeFieldFault(const TableFieldFault& fault, std::size_t fieldsPerRecord);

// A table value as a message shows it: the shortest text that reads back as
// the same number ("25.5", "1e+308").
std::string TableNumberText(double value);

// Where in a table something is: "record 12, column 3" (1-based); column 0
// names the whole record, record 0 the whole file (an empty text).
std::string TablePlace(int record, int column);

// "record 12, column 3: \"x2\" is not a number" for a record that gave Bad.
std::string DescribeBadRecord(int record, const TableFieldFault& fault, std::size_t fieldsPerRecord);

class TableFieldReader {
public:
    enum class Status { Ok, End, Bad };

    // `bytes` must outlive the reader.
    explicit TableFieldReader(std::string_view bytes);

    // Reads the next record into `out` (its size is the field count). End
    // when no field is left; Bad when the record is cut short or a field is
    // not a finite number (fault() says which). Fields after the last record
    // read are never examined.
    Status ReadRecord(std::span<double> out);

    // Why the last ReadRecord gave Bad.
    const TableFieldFault& fault() const { return fault_; }

private:
    // The next field, scanned only when asked for: lookups stop at their
    // record, so the rest of a large table is never touched.
    bool NextField(std::string_view& field);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool inLine_ = false;  // pos_ is inside a line, after a comma
    TableFieldFault fault_;
};

}  // namespace qm
