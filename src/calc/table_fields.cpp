#include "calc/table_fields.h"

#include <charconv>
#include <cmath>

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

bool ParseField(std::string_view field, double& value) {
    field = TrimBlanks(field);
    if (field.empty()) return false;
    // from_chars: the tables are read the same way whatever the locale.
    const auto res = std::from_chars(field.data(), field.data() + field.size(), value);
    return res.ec == std::errc() && res.ptr == field.data() + field.size() && std::isfinite(value);
}

}  // namespace

TableFieldReader::TableFieldReader(std::string_view bytes) : bytes_(bytes) {}

bool TableFieldReader::NextField(std::string_view& field) {
    const char* data = bytes_.data();
    const std::size_t size = bytes_.size();
    if (!inLine_) {
        // At the start of a line: blank lines carry no fields.
        for (;;) {
            std::size_t p = pos_;
            while (p < size && (data[p] == ' ' || data[p] == '\t')) ++p;
            if (p >= size) {
                pos_ = size;
                return false;
            }
            if (data[p] != '\r' && data[p] != '\n') break;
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
        ++pos_;  // a comma at the line end leaves an empty last field
    } else {
        if (pos_ < size && data[pos_] == '\r') ++pos_;
        if (pos_ < size && data[pos_] == '\n') ++pos_;
        inLine_ = false;
    }
    return true;
}

TableFieldReader::Status TableFieldReader::ReadRecord(std::span<double> out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::string_view field;
        if (!NextField(field)) return i == 0 ? Status::End : Status::Bad;
        if (!ParseField(field, out[i])) return Status::Bad;
    }
    return Status::Ok;
}

}  // namespace qm
