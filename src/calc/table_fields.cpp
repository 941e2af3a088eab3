#include "calc/table_fields.h"

#include <charconv>
#include <cmath>

#include "files/data_folder.h"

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

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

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
    if (!inLine_) {
        // At the start of a line: blank lines carry no fields.
        for (;;) {
            if (pos_ >= bytes_.size()) return false;
            std::size_t end = bytes_.find_first_of("\r\n", pos_);
            if (end == std::string_view::npos) end = bytes_.size();
            if (!TrimBlanks(bytes_.substr(pos_, end - pos_)).empty()) break;
            pos_ = end;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        }
        inLine_ = true;
    }
    std::size_t end = bytes_.find_first_of(",\r\n", pos_);
    if (end == std::string_view::npos) end = bytes_.size();
    field = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
        ++pos_;  // a comma at the line end leaves an empty last field
    } else {
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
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
