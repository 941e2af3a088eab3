/*
 * Splits a client file's bytes into lines for the readers and counts each line returned, so the
 * readers can report errors and skip ahead by line number. nextText passes each line through
 * Cp1252ToUtf8.
 */
#include "files/client_file_lines.h"

#include <algorithm>

#include "text/cp1252.h"

namespace qm {

std::size_t CountClientFileLines(std::string_view bytes) {
    const auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    // A last line without a line feed still counts. For example, "a\nb" gives 2, "a\n" gives 1 and
    // empty bytes give 0.
    return ends + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

std::optional<std::string_view> ClientFileLines::next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    const std::size_t lf = bytes_.find('\n', pos_);
    const std::size_t stop = lf == std::string_view::npos ? bytes_.size() : lf;
    std::size_t end = stop;
    // Drops one carriage return before the line feed, so CRLF and LF files give the same text. The
    // line number rises only when a line is returned.
    if (end > pos_ && bytes_[end - 1] == '\r') --end;
    const std::string_view line = bytes_.substr(pos_, end - pos_);
    pos_ = lf == std::string_view::npos ? bytes_.size() : lf + 1;
    ++lineNumber_;
    return line;
}

std::optional<std::string> ClientFileLines::nextText() {
    const auto line = next();
    if (!line) return std::nullopt;
    return Cp1252ToUtf8(*line);
}

// Reads until the counter reaches line, returning false if the bytes run out first. If the reader
// is already at or past that line, nothing is read.
bool ClientFileLines::skipThrough(int line) {
    while (lineNumber_ < line) {
        if (!next()) return false;
    }
    return true;
}

}  // namespace qm
