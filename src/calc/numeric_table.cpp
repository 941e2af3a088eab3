/*
 * Turns a table file's text into records of a fixed number of doubles, reading fields across line
 * ends in file order. LoadNumericTable finds and reads the file and hands the bytes to
 * ParseNumericTable. Every failure comes back as text in place of the table.
 */
#include "calc/numeric_table.h"

#include <charconv>

#include "files/data_folder.h"

namespace qm {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // A field of blanks only becomes empty, which PlainNumber then rejects.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Plain decimal notation only: no exponent, no thousands separator; the
// whole field must be the number. from_chars keeps it locale-independent.
std::optional<double> PlainNumber(std::string_view field) {
    if (field.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = field.data() + field.size();
    // fixed forbids an exponent, so "1e5" stops after the "1" and the ptr check rejects it;
    // from_chars does not accept a leading "+" either.
    const auto [ptr, ec] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

NumericTableRead ParseNumericTable(std::string_view bytes, std::size_t fieldsPerRecord) {
    NumericTable table;
    std::vector<double> record;
    const std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::string_view line = lines[lineIndex];
        // Without this skip, a blank line would give one empty field and fail the whole table.
        if (Trimmed(line).empty()) continue;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = line.find(',', start);
            const std::string_view field = Trimmed(
                line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                    : comma - start));
            const std::optional<double> value = PlainNumber(field);
            // An empty field, as from "1,,2" or a trailing comma, fails here too. The reported
            // line number is 1-based.
            if (!value) {
                return {std::nullopt, "line " + std::to_string(lineIndex + 1) + " holds \"" +
                                          std::string(field) + "\", which is not a number"};
            }
            record.push_back(*value);
            // record is not reset at a line end, so a record may continue onto the next line: with
            // a count of 3, the lines "1,2" and "3,4,5,6" give the records 1,2,3 and 4,5,6.
            if (record.size() == fieldsPerRecord) {
                table.records.push_back(std::move(record));
                record.clear();
            }
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    // The number of records is not checked here; only a trailing partial record fails.
    if (!record.empty()) {
        return {std::nullopt, "its last record has " + std::to_string(record.size()) + " of " +
                                  std::to_string(fieldsPerRecord) + " numbers"};
    }
    return {std::move(table), {}};
}

NumericTableRead LoadNumericTable(std::string_view dataPath, std::string_view name,
                                  std::size_t fieldsPerRecord) {
    const std::optional<std::string> path = FindDataFile(dataPath, name);
    if (!path) return {std::nullopt, "the file is missing"};
    const std::optional<std::string> bytes = ReadFileBytes(*path);
    if (!bytes) return {std::nullopt, "the file cannot be opened"};
    return ParseNumericTable(*bytes, fieldsPerRecord);
}

}  // namespace qm
