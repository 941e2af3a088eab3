// Fixed-column text lines (affidavit lists, qualified children, the lawyer
// list), composed here and read by the documents too. Widths count characters, not bytes: text in memory is UTF-8, and
// the files hold one byte per character, so a name with an accent must not
// shift the columns after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// Leading and trailing blanks removed (spaces only, as the entry fields trim).
std::string TrimSpaces(std::string_view text);

// Without leading and trailing spaces and tabs: a line typed or read from a
// small file.
std::string_view TrimBlanks(std::string_view text);

// Filled with spaces on the right / left up to `width` characters; a longer
// text is returned whole, never cut.
std::string PadRight(std::string_view text, std::size_t width);
std::string PadLeft(std::string_view text, std::size_t width);

// At most `count` characters starting at character column `firstColumn`
// (counted from 1); empty past the end of the line.
std::string ColumnText(std::string_view line, std::size_t firstColumn, std::size_t count);

// Everything from character column `firstColumn` (counted from 1) to the end.
std::string ColumnsFrom(std::string_view line, std::size_t firstColumn);

// The first `count` characters of a text.
std::string FirstCharacters(std::string_view text, std::size_t count);

// The last `count` characters of a line (the whole line when shorter).
std::string LastCharacters(std::string_view line, std::size_t count);

// The 1-based column of the first `c` in the line; 0 when there is none.
std::size_t ColumnOf(std::string_view line, char c);

// Alphabetical order ignoring letter case, as the sorted list boxes keep it.
bool LessIgnoringCase(std::string_view a, std::string_view b);

// Sorts lines by LessIgnoringCase; lines equal but for case keep their order.
void SortIgnoringCase(std::vector<std::string>& lines);

}  // namespace qm
