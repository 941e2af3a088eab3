#include "calc/table_fields.h"

#include <charconv>
#include <cmath>

namespace qm {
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

TableFieldReader::TableFieldReader(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        if (TrimBlanks(line).empty()) continue;
        std::size_t start = 0;
        for (;;) {
            const auto comma = line.find(',', start);
            fields_.push_back(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
}

TableFieldReader::Status TableFieldReader::ReadRecord(std::span<double> out) {
    if (next_ >= fields_.size()) return Status::End;
    if (fields_.size() - next_ < out.size()) return Status::Bad;
    for (double& value : out) {
        if (!ParseField(fields_[next_++], value)) return Status::Bad;
    }
    return Status::Ok;
}

}  // namespace qm
