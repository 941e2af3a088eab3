// Files of the data folder: paths joined with the platform's separator and
// names looked up without regard to letter case, as installations copied
// from Windows hold "QMKMEM.TXT" where the program writes "qmkmem.txt".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Whether two names are equal ignoring ASCII letter case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// dataPath + separator + name; a trailing separator on dataPath is not doubled.
std::string JoinDataPath(std::string_view dataPath, std::string_view name);

// The existing file of the data folder whose name equals `name` ignoring
// letter case (an exact match wins); nullopt when there is none.
std::optional<std::string> FindDataFile(std::string_view dataPath, std::string_view name);

// Path to read `name` from: the existing file found ignoring case, else the
// joined path (which then does not exist).
std::string DataFileForReading(std::string_view dataPath, std::string_view name);

// Reads a whole file as bytes; nullopt when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Splits Windows-1252 text into UTF-8 lines at CR LF (a lone LF also ends a
// line); a final line without a line end is kept.
std::vector<std::string> SplitLines(std::string_view bytes);

}  // namespace qm
