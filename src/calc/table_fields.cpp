/*
 * Loads table files from the data folder and reads them as numbers separated by commas and line
 * ends, one fixed-size record at a time. LoadTableFile finds the file and reads its bytes.
 * TableFieldReader keeps a position and an in-line flag between calls, so successive ReadRecord
 * calls continue where the last one stopped. A refused record leaves a TableFieldFault, which the
 * Describe functions turn into message text, with TablePlace giving the 1-based location.
 */
#include "calc/table_fields.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "text/cp1252.h"
#include "text/fixed_columns.h"
#include "text/data_folder.h"

namespace qm {

TableFile LoadTableFile(std::string_view dataPath, std::string_view tableName) {
    TableFile table;
    const auto path = FindDataFile(dataPath, tableName);
    if (!path) {
        table.problem = "the file was not found";
        return table;
    }
    table.bytes = ReadFileBytes(*path);
    if (!table.bytes) table.problem = "the file could not be opened";
    return table;
}

namespace {

// nullopt when the field is a finite number, else what is wrong with it.
std::optional<TableFieldFault::Kind> ParseField(std::string_view field, double& value) {
    using Kind = TableFieldFault::Kind;
    if (field.empty()) return Kind::NotANumber;
    // from_chars: the tables are read the same way whatever the locale.
    const auto res = std::from_chars(field.data(), field.data() + field.size(), value);
    // Trailing text such as "12x" makes the field not a number, even though its start parses.
    if (res.ptr != field.data() + field.size()) return Kind::NotANumber;
    // On overflow from_chars still consumes the whole field, so a field such as "1e999" reaches
    // this test and counts as not finite rather than not a number.
    if (res.ec == std::errc::result_out_of_range) return Kind::NotFinite;
    if (res.ec != std::errc()) return Kind::NotANumber;
    // "inf" and "nan" are numbers to from_chars, but no table value.
    if (!std::isfinite(value)) return Kind::NotFinite;
    return std::nullopt;
}

// A field as a message shows it: UTF-8, control bytes as '?', long text cut.
std::string Quoted(std::string_view field) {
    // Control bytes become '?' before the Windows-1252 text is converted; only the first 40 bytes
    // are shown, and a cut field gets "..." inside the closing quote.
    constexpr std::size_t kLongest = 40;
    std::string shown(field.substr(0, kLongest));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return "\"" + Cp1252ToUtf8(shown) + (field.size() > kLongest ? "...\"" : "\"");
}

}  // namespace

std::string DescribeFieldFault(const TableFieldFault& fault, std::size_t fieldsPerRecord) {
    switch (fault.kind) {
        case TableFieldFault::Kind::CutShort:
            return "the record ends after " + std::to_string(fault.field) + " of its " +
                   std::to_string(fieldsPerRecord) + " numbers";
        case TableFieldFault::Kind::NotANumber:
            return fault.text.empty() ? "the field is empty, not a number"
                                      : Quoted(fault.text) + " is not a number";
        case TableFieldFault::Kind::NotFinite:
            return Quoted(fault.text) + " is not a finite number";
    }
    return {};
}

std::string TableNumberText(double value) {
    char text[32];
    // to_chars with no format gives the shortest text that reads back as the same double, which
    // fits well within 32 bytes.
    const auto res = std::to_chars(text, text + sizeof text, value);
    return std::string(text, res.ptr);
}

std::string TablePlace(int record, int column) {
    // With no record, the place is empty, and DescribeTableProblem then leaves out the comma
    // before it.
    if (record <= 0) return {};
    std::string place = "record " + std::to_string(record);
    if (column > 0) place += ", column " + std::to_string(column);
    return place;
}

std::string DescribeBadRecord(int record, const TableFieldFault& fault, std::size_t fieldsPerRecord) {
    // The fault's field index is 0-based and the column is 1-based, so a bad third field is
    // reported as column 3.
    return TablePlace(record, static_cast<int>(fault.field) + 1) + ": " +
           DescribeFieldFault(fault, fieldsPerRecord);
}

TableFieldReader::TableFieldReader(std::string_view bytes) : bytes_(bytes) {}

bool TableFieldReader::NextField(std::string_view& field) {
    const char* data = bytes_.data();
    const std::size_t size = bytes_.size();
    // Blank lines are skipped only at the start of a line; inside a line an empty field is
    // returned as a field.
    if (!inLine_) {
        // At the start of a line: blank lines carry no fields.
        for (;;) {
            std::size_t p = pos_;
            while (p < size && (data[p] == ' ' || data[p] == '\t')) ++p;
            // Only blanks remain: pos_ is parked at the end, so every later call also returns
            // false.
            if (p >= size) {
                pos_ = size;
                return false;
            }
            if (data[p] != '\r' && data[p] != '\n') break;
            // CR, LF and CR LF each end one line.
            if (data[p] == '\r') ++p;
            if (p < size && data[p] == '\n') ++p;
            pos_ = p;
        }
        inLine_ = true;
    }
    std::size_t end = pos_;
    while (end < size && data[end] != ',' && data[end] != '\r' && data[end] != '\n') ++end;
    field = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < size && data[pos_] == ',') {
        // inLine_ stays true, so the next field begins right after the comma, even when that is a
        // line end.
        ++pos_;  // a comma at the line end leaves an empty last field
    } else {
        if (pos_ < size && data[pos_] == '\r') ++pos_;
        if (pos_ < size && data[pos_] == '\n') ++pos_;
        // The line is closed, so the next call first skips any blank lines.
        inLine_ = false;
    }
    return true;
}

TableFieldReader::Status TableFieldReader::ReadRecord(std::span<double> out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::string_view field;
        if (!NextField(field)) {
            // No field at a record's start is a clean end; a missing field later is CutShort, with
            // field set to the count already read, as in "ends after 3 of its 11 numbers".
            if (i == 0) return Status::End;
            fault_ = {TableFieldFault::Kind::CutShort, i, {}};
            return Status::Bad;
        }
        field = TrimBlanks(field);
        // The fields before the bad one are already stored in out; the fault keeps the trimmed
        // text for the message.
        if (const auto kind = ParseField(field, out[i])) {
            fault_ = {*kind, i, std::string(field)};
            return Status::Bad;
        }
    }
    return Status::Ok;
}

}  // namespace qm
