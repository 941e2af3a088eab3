// "qmk2004f.ini" in the data folder: one line, the folder the file panel last
// showed, so that the next start begins there. A missing, damaged or stale
// file only means the panel starts in the fallback folder.
#pragma once

#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kDefaultLocationFile = "qmk2004f.ini";

// The remembered folder when the file names an existing folder; otherwise
// `fallback`.
std::string ReadDefaultLocation(std::string_view dataPath, const std::string& fallback);

// Writes the folder followed by CR LF. False when the file could not be
// written (a read-only data folder); the previous file is then intact.
bool WriteDefaultLocation(std::string_view dataPath, const std::string& folder);

}  // namespace qm
