// Replacing a small file of the data folder without ever losing it, and the
// lines such a file holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Writes `bytes` as the whole content of `path` through ReplaceFileSafely, so
// two programs sharing the data folder never write the same temporary file.
// False when anything fails; the old file is then untouched and no
// temporary file is left behind.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

// CR LF after every line, Windows-1252 bytes; a line break within a line
// becomes a space.
std::string JoinCrLfLines(const std::vector<std::string>& lines);

}  // namespace qm
