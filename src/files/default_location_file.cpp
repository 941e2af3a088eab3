/*
 * Reads and writes the remembered start folder of the file panel. Any failure to read, or a value
 * that is not an existing folder, falls back to the given folder.
 */
#include "files/default_location_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "text/small_text_file.h"
#include "text/cp1252.h"
#include "text/data_folder.h"
#include "text/safe_file_replace.h"

namespace qm {
namespace {

// One path and its line end; anything larger is not this file.
constexpr std::size_t kMaxBytes = 64 * 1024;

}  // namespace

std::string ReadDefaultLocation(std::string_view dataPath, const std::string& fallback) {
    const std::string path = DataFileForReading(dataPath, kDefaultLocationFile);
    const std::optional<std::string> bytes = ReadSmallTextFile(path, kMaxBytes);
    if (!bytes) return fallback;
    const std::vector<std::string> lines = SplitLines(*bytes);
    if (lines.empty() || lines.front().empty()) return fallback;
    std::error_code ec;
    // With an error code, a path that cannot be checked counts as no folder instead of throwing.
    if (!std::filesystem::is_directory(lines.front(), ec)) return fallback;
    return lines.front();
}

bool WriteDefaultLocation(std::string_view dataPath, const std::string& folder) {
    // The same path function as for reading is used, so the next reading finds what is written
    // here.
    const std::string path = DataFileForReading(dataPath, kDefaultLocationFile);
    return ReplaceFileSafely(path, Utf8ToCp1252(folder) + "\r\n").written;
}

}  // namespace qm
