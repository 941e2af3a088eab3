#include "documents/rtf_text.h"

#include <cstdio>

#include "files/cp1252.h"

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

namespace {

// Capitals of the small letters Windows-1252 holds, so that a name prints in
// capitals whole ("Zoë" as "ZOË"); 0 for any other character.
char32_t CapitalOf(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 'a' + 'A';
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // à-þ but ÷
    switch (cp) {
        case 0x0161: return 0x0160;  // š
        case 0x0153: return 0x0152;  // œ
        case 0x017E: return 0x017D;  // ž
        case 0x00FF: return 0x0178;  // ÿ
        default: return 0;
    }
}

}  // namespace

std::string UpperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t capital = CapitalOf(NextCodePoint(utf8, pos));
        if (capital != 0) {
            AppendUtf8(out, capital);
        } else {
            out.append(utf8.substr(start, pos - start));  // kept byte for byte
        }
    }
    return out;
}

}  // namespace qm
