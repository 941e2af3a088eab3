/*
 * Both functions go byte by byte over UTF-8 text, so a multibyte character, whose bytes are all
 * 0x80 or more, is never cut.
 */
#include "text/typed_text.h"

namespace qm {

std::string OneLineText(std::string_view utf8) {
    std::string out(utf8);
    // Each control byte is replaced in place by one space, so the length stays the same.
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return out;
}

bool HoldsControlCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        // U+0080..U+009F: C2 80..C2 9F.
        if (byte == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

}  // namespace qm
