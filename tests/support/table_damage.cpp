/*
 * Edits table text one line or field at a time. The text is split on CR LF into lines, the target
 * line is split on commas, one piece is changed, and everything is joined back with the same
 * separators, so every other byte stays as it was. Line and field numbers are 1-based, and a
 * number out of range throws std::out_of_range. DamageField applies WithField to a file that is
 * read and rewritten in binary mode, so CR LF bytes are not translated.
 */
#include "support/table_damage.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace qm::testing {
namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty pieces are kept: "a,,b" splits on "," into "a", "", "b". An empty text gives one empty
    // part, so Split never returns an empty vector.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    // Puts the separator before every part except the first, which reverses Split exactly.
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
    return text;
}

// The lines of a CR LF text; the empty piece after the last line end is kept
// so that joining gives the text back.
std::vector<std::string> Lines(const std::string& text) { return Split(text, "\r\n"); }

std::string& LineAt(std::vector<std::string>& lines, int line) {
    if (line < 1 || static_cast<std::size_t>(line) > lines.size()) throw std::out_of_range("no such line");
    return lines[static_cast<std::size_t>(line) - 1];
}

}  // namespace

std::string WithField(const std::string& text, int line, int field, const std::string& value) {
    std::vector<std::string> lines = Lines(text);
    std::vector<std::string> fields = Split(LineAt(lines, line), ",");
    // Fields have no quoting, so a comma inside a value counts as a separator like any other.
    if (field < 1 || static_cast<std::size_t>(field) > fields.size()) throw std::out_of_range("no such field");
    fields[static_cast<std::size_t>(field) - 1] = value;
    LineAt(lines, line) = Join(fields, ",");
    return Join(lines, "\r\n");
}

std::string WithoutLine(const std::string& text, int line) {
    std::vector<std::string> lines = Lines(text);
    // Called only for its range check, so an unknown line throws before erase could go out of
    // bounds.
    LineAt(lines, line);  // must exist
    lines.erase(lines.begin() + (line - 1));
    return Join(lines, "\r\n");
}

std::string WithLineBefore(const std::string& text, int before, const std::string& newLine) {
    std::vector<std::string> lines = Lines(text);
    // `before` may equal the line count, which inserts ahead of the trailing empty piece. For
    // "a\r\nb\r\n", before 3 gives "a\r\nb\r\nX\r\n", a line appended with its own line end.
    if (before < 1 || static_cast<std::size_t>(before) > lines.size()) throw std::out_of_range("no such line");
    lines.insert(lines.begin() + (before - 1), newLine);
    return Join(lines, "\r\n");
}

void DamageField(const std::string& path, int line, int field, const std::string& value) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The read stream was closed by the end of the block above before the file is opened again for
    // a truncating write.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << WithField(text, line, field, value);
}

}  // namespace qm::testing
