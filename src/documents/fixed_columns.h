// Reading the fixed-column list lines of the affidavit and the qualified
// children. Columns count characters, not bytes, so a typed "é" takes one
// column as it does in the Windows-1252 client file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// `count` characters starting at 1-based column `first`; shorter when the
// line ends earlier, empty when it ends before `first`.
std::string ColumnText(std::string_view line, std::size_t first, std::size_t count);

// The last `count` characters of a line (the whole line when shorter).
std::string LastCharacters(std::string_view line, std::size_t count);

// The 1-based column of the first `c` in the line; 0 when there is none.
std::size_t ColumnOf(std::string_view line, char c);

// The text without the spaces around it.
std::string TrimSpaces(std::string_view text);

}  // namespace qm
