#include "text/file_replacement.h"

#include "text/cp1252.h"
#include "text/safe_file_replace.h"

namespace qm {

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    return ReplaceFileSafely(path, bytes).written;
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
