#include "documents/rtf_text.h"

#include <array>
#include <cstdio>

#include "text/cp1252.h"

namespace qm {

namespace {

// The bytes RTF takes as they stand: printable ASCII but the three that
// start control words and groups.
constexpr std::array<bool, 256> PlainBytes() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7f; ++c) plain[c] = c != '\\' && c != '{' && c != '}';
    return plain;
}
constexpr std::array<bool, 256> kPlainByte = PlainBytes();

}  // namespace

void AppendRtfEscaped(std::string& out, std::string_view utf8) {
    bool plain = true;
    for (const char c : utf8) plain &= kPlainByte[static_cast<unsigned char>(c)];
    if (plain) {
        out += utf8;
        return;
    }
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
}

std::string RtfEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendRtfEscaped(out, utf8);
    return out;
}

}  // namespace qm
