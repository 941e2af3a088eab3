/*
 * Measures, cuts and pads UTF-8 lines by character rather than by byte. A character is counted as
 * each byte that is not a continuation byte (10xxxxxx), and ByteOffsetOf turns a character index
 * into a byte offset, so each column function finds its span that way and then takes a plain byte
 * substring. Comparison and sorting fold only ASCII letters.
 */
#include "text/fixed_columns.h"

#include <algorithm>
#include <cctype>

namespace qm {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index` (0-based); text.size() past the end.
std::size_t ByteOffsetOf(std::string_view text, std::size_t index) {
    // Each step passes one lead byte and its continuation bytes: in "éa" (0xC3 0xA9 'a') index 1
    // gives offset 2.
    std::size_t pos = 0;
    for (std::size_t seen = 0; pos < text.size() && seen < index; ++seen) {
        ++pos;
        while (pos < text.size() && IsContinuationByte(text[pos])) ++pos;
    }
    return pos;
}

char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Returns a view into `text`, so the text must outlive it; TrimSpaces copies instead.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out(text);
    const std::size_t length = CharacterCount(text);
    if (length < width) out.append(width - length, ' ');
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t length = CharacterCount(text);
    std::string out = length < width ? std::string(width - length, ' ') : std::string();
    out += text;
    return out;
}

std::string ColumnText(std::string_view line, std::size_t firstColumn, std::size_t count) {
    // Columns count from 1, so column 0 gives nothing. ColumnText("abcdef", 3, 2) starts at byte
    // 2, takes two characters of "cdef" and gives "cd"; a start past the end leaves an empty rest.
    if (firstColumn == 0) return {};
    const std::size_t begin = ByteOffsetOf(line, firstColumn - 1);
    const std::string_view rest = line.substr(begin);
    return std::string(rest.substr(0, ByteOffsetOf(rest, count)));
}

std::string ColumnsFrom(std::string_view line, std::size_t firstColumn) {
    // Unlike ColumnText, column 0 gives the whole line.
    if (firstColumn == 0) return std::string(line);
    return std::string(line.substr(ByteOffsetOf(line, firstColumn - 1)));
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, ByteOffsetOf(text, count)));
}

std::string LastCharacters(std::string_view line, std::size_t count) {
    const std::size_t length = CharacterCount(line);
    if (length <= count) return std::string(line);
    // For "abcdef" and 2, the length 6 makes the start column 5, giving "ef".
    return ColumnsFrom(line, length - count + 1);
}

std::size_t ColumnOf(std::string_view line, char c) {
    const auto bytePos = line.find(c);
    if (bytePos == std::string_view::npos) return 0;
    // The byte position found becomes a column by counting the characters before it.
    return CharacterCount(line.substr(0, bytePos)) + 1;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) {
                                            // Lowered bytes compare as unsigned, so non-ASCII
                                            // bytes sort after all ASCII, and a prefix sorts
                                            // before the longer text.
                                            return static_cast<unsigned char>(LowerAscii(x)) <
                                                   static_cast<unsigned char>(LowerAscii(y));
                                        });
}

void SortIgnoringCase(std::vector<std::string>& lines) {
    // stable_sort keeps lines that compare equal in their original order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
}

}  // namespace qm
