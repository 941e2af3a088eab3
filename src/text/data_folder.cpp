/*
 * Locates and reads files of the data folder. FindDataFile tries the joined path first and then
 * scans the folder for a name equal ignoring case; DataFileForReading falls back to the joined
 * path, so callers always get a path to try. ReadFileBytes loads a whole file and SplitLines turns
 * its Windows-1252 bytes into UTF-8 lines.
 */
#include "text/data_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "text/cp1252.h"

namespace qm {
namespace fs = std::filesystem;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char is needed because std::tolower is undefined for
               // negative values, which bytes from 0x80 up have as char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string JoinDataPath(std::string_view dataPath, std::string_view name) {
    std::string path(dataPath);
    // An empty dataPath adds no separator, so the result is the bare name, relative to the current
    // folder.
    if (!path.empty() && path.back() != fs::path::preferred_separator) {
        path += static_cast<char>(fs::path::preferred_separator);
    }
    path += name;
    return path;
}

std::optional<std::string> FindDataFile(std::string_view dataPath, std::string_view name) {
    const std::string exact = JoinDataPath(dataPath, name);
    // The error_code overloads make a missing or unreadable folder end the search with nullopt
    // instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact;
    const fs::path folder = dataPath.empty() ? fs::path(".") : fs::path(std::string(dataPath));
    // The scan stops at the first iteration error; when several names match ignoring case, the
    // first the iterator yields wins, and that order is unspecified.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (EqualsIgnoringCase(candidate, name) && it->is_regular_file(ec)) {
            return JoinDataPath(dataPath, candidate);
        }
    }
    return std::nullopt;
}

std::string DataFileForReading(std::string_view dataPath, std::string_view name) {
    if (auto found = FindDataFile(dataPath, name)) return *found;
    return JoinDataPath(dataPath, name);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    // A folder opens as a stream on Linux and reports a nonsense size.
    std::error_code notRegular;
    if (!std::filesystem::is_regular_file(path, notRegular)) return std::nullopt;
    // Opening at the end makes tellg give the file's size, or -1 when it fails.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: the tables are read on every pass.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (size > 0 && !in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each LF ends a line and a CR just before it is dropped, so "a\r\n\r\nb" gives "a", "" and
    // "b"; a final line end adds no empty line, and empty input gives no lines.
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        const std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
        if (end > start && bytes[end - 1] == '\r') --end;
        lines.push_back(Cp1252ToUtf8(bytes.substr(start, end - start)));
        start = next;
    }
    return lines;
}

}  // namespace qm
