#include "documents/rtf_text.h"

#include <cstdio>

#include "text/cp1252.h"

namespace qm {

std::string RtfEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\r' || cp == '\n' || cp == '\t') {
            out += ' ';
        } else if (cp < 0x20) {
            // Other control characters carry nothing printable.
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const int b = Cp1252ByteOf(cp); b >= 0) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\'%02x", b);
            out += buf;
        } else {
            // \uN takes a signed 16-bit number; one '?' for readers without Unicode.
            const long n = cp > 0xFFFF ? 0xFFFD : static_cast<long>(cp);
            out += "\\u" + std::to_string(n > 32767 ? n - 65536 : n) + "?";
        }
    }
    return out;
}

}  // namespace qm
