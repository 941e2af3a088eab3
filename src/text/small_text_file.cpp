/*
 * Reads a settings or list file only when it is a regular file within the size limit and holds no
 * NUL byte.
 */
#include "text/small_text_file.h"

#include <filesystem>
#include <system_error>

#include "text/data_folder.h"

namespace qm {

std::optional<std::string> ReadSmallTextFile(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::optional<std::string> bytes = ReadFileBytes(path);
    // The size is checked again on the bytes actually read, since the file may have changed after
    // its size was taken.
    if (!bytes || bytes->size() > maxBytes || bytes->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace qm
