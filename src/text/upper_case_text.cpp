/*
 * Decodes UTF-8 one code point at a time, raises the letters UpperOf knows, and encodes the result
 * again.
 */
#include "text/upper_case_text.h"

#include "text/cp1252.h"

namespace qm {
namespace {

char32_t UpperOf(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 32;
    // 0xF7 is the division sign, not a letter, so it is skipped. For example, 0xEB (ë) becomes
    // 0xCB (Ë).
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;  // Latin-1 letters
    switch (cp) {
        // ÿ, š, œ and ž have capitals outside Latin-1, so each is mapped by hand.
        case 0xFF: return 0x178;
        case 0x161: return 0x160;
        case 0x153: return 0x152;
        case 0x17E: return 0x17D;
        default: return cp;
    }
}

}  // namespace

std::string UpperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(utf8, pos);
        // A genuine U+FFFD in the input is also copied as its own bytes, which gives the same
        // output.
        if (cp == 0xFFFD) {
            out.append(utf8.substr(start, pos - start));  // leave malformed bytes as they are
        } else {
            AppendUtf8(out, UpperOf(cp));
        }
    }
    return out;
}

}  // namespace qm
