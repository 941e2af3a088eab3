/*
 * Converts between Windows-1252 bytes and UTF-8 text one character at a time. Decoding maps each
 * byte to a code point and encodes it with AppendUtf8, and encoding decodes with NextCodePoint and
 * asks Cp1252ByteOf for the byte, so both directions share the one table for bytes 0x80 to 0x9F.
 * The filtering helpers reuse that decode-then-lookup step to list or drop characters with no
 * byte.
 */
#include "text/cp1252.h"

#include <array>

namespace qm {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes, which
// are passed through as the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The code point's size picks 1 to 4 bytes: the lead byte carries the top bits and each following
// byte six more, so U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            // Unassigned slots are zero and fall back to the byte's own number, which Cp1252ByteOf
            // maps back, so such bytes round-trip.
            const char32_t cp = kHighControls[b - 0x80];
            AppendUtf8(out, cp != 0 ? cp : b);
        } else {
            // Bytes from 0xA0 up equal their own code point and need no table.
            AppendUtf8(out, b);
        }
    }
    return out;
}

// Requires pos < s.size(). For 0xC3 0xA9 the lead byte gives length 2 and bits 3, and the next
// byte adds its low six bits: (3 << 6) | 0x29 = 0xE9. A truncated or broken sequence advances only
// one byte, so the bytes after it are read again on their own.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int length = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + length > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += length;
    return cp;
}

int Cp1252ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    // Scanning the table gives each mapped character, and each unassigned byte's own code point,
    // the byte it came from.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp && cp != 0) return 0x80 + i;
        if (kHighControls[i] == 0 && cp == static_cast<char32_t>(0x80 + i)) return 0x80 + i;
    }
    return -1;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int b = Cp1252ByteOf(NextCodePoint(utf8, pos));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string CharactersOutsideCp1252(std::string_view utf8) {
    std::string found;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        if (Cp1252ByteOf(NextCodePoint(utf8, pos)) >= 0) continue;
        const std::string_view character = utf8.substr(start, pos - start);
        // Each character here is a whole UTF-8 sequence, so a substring search of the collected
        // text tells whether it is already listed.
        if (found.find(character) == std::string::npos) found += character;
    }
    return found;
}

std::string WithoutCharactersOutsideCp1252(std::string_view utf8) {
    std::string kept;
    kept.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        if (Cp1252ByteOf(NextCodePoint(utf8, pos)) >= 0) kept += utf8.substr(start, pos - start);
    }
    return kept;
}

}  // namespace qm
