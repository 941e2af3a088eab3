// Reading the data folder's small settings and list files defensively: a
// folder, a device or a huge file in a list's place is treated as missing,
// never read into memory.
#pragma once

#include <optional>
#include <string>

namespace qm {

// The bytes of a regular file of at most `maxBytes`; nullopt otherwise or
// when it cannot be read, or when it holds a NUL byte (not a text file).
std::optional<std::string> ReadSmallTextFile(const std::string& path, std::size_t maxBytes);

}  // namespace qm
