#include "text/file_replacement.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "text/cp1252.h"

namespace qm {
namespace fs = std::filesystem;

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

std::string JoinCrLfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        // A line break inside a value would start a line of its own and move
        // every later value to the wrong line: it becomes a space.
        for (char c : Utf8ToCp1252(line)) bytes += (c == '\r' || c == '\n') ? ' ' : c;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace qm
