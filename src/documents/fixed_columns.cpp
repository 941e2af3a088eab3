/*
 * Reads text by character columns rather than bytes, stepping through a line with NextCodePoint so
 * that a character of several bytes still takes one column. ColumnText, LastCharacters and
 * ColumnOf convert between 1-based character columns and byte offsets through two helpers that
 * walk the line from its start. TrimSpaces removes only the space character, not tabs.
 */
#include "documents/fixed_columns.h"

#include "files/cp1252.h"

namespace qm {
namespace {

// Byte offset of the character with 0-based index `index` (size() when past the end).
std::size_t ByteOffsetOf(std::string_view line, std::size_t index) {
    std::size_t pos = 0;
    // The loop also stops at the end of the line, so an index past the last character gives size()
    // instead of reading beyond it.
    for (std::size_t i = 0; i < index && pos < line.size(); ++i) NextCodePoint(line, pos);
    return pos;
}

std::size_t CharacterCount(std::string_view line) {
    std::size_t pos = 0;
    std::size_t n = 0;
    while (pos < line.size()) {
        NextCodePoint(line, pos);
        ++n;
    }
    return n;
}

}  // namespace

std::string ColumnText(std::string_view line, std::size_t first, std::size_t count) {
    // Column 0 has no 1-based meaning, so it gives an empty result, the same as a zero count.
    if (first == 0 || count == 0) return {};
    const std::size_t begin = ByteOffsetOf(line, first - 1);
    // The count is measured on the rest of the line from begin, so a line that ends early clips
    // the end to its size.
    const std::size_t end = begin + ByteOffsetOf(line.substr(begin), count);
    return std::string(line.substr(begin, end - begin));
}

std::string LastCharacters(std::string_view line, std::size_t count) {
    const std::size_t n = CharacterCount(line);
    if (n <= count) return std::string(line);
    // n - count + 1 is the 1-based column of the first kept character: with 10 characters and a
    // count of 3 it is column 8, so columns 8 to 10 are returned.
    return ColumnText(line, n - count + 1, count);
}

std::size_t ColumnOf(std::string_view line, char c) {
    const auto bytePos = line.find(c);
    if (bytePos == std::string_view::npos) return 0;
    // The byte position from find is turned into a column by counting the characters before it and
    // adding 1.
    return CharacterCount(line.substr(0, bytePos)) + 1;
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace qm
