// Replacing a small file of the data folder without ever losing it: the new
// content goes to a temporary file beside it, which then takes the old
// file's place in one rename.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Writes `bytes` as the whole content of `path`. False when anything fails;
// the old file is then untouched and no temporary file is left behind.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

// CR LF after every line, Windows-1252 bytes; a line break within a line
// becomes a space.
std::string JoinCrLfLines(const std::vector<std::string>& lines);

}  // namespace qm
