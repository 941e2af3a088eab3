// RTF documents shaped to be slow to lay out: the inputs that once froze the
// viewer, in any size. Shared by the viewer's tests and its benchmark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::crafted {

inline std::string Repeated(std::string_view unit, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + unit.size());
    while (out.size() + unit.size() <= bytes) out += unit;
    return out;
}

// One paragraph of alternating bold and plain letters with no space: a
// single word of as many format runs as letters.
inline std::string FormatRuns(std::size_t bytes) { return "{\\rtf1 " + Repeated("\\b a\\b0 b", bytes) + "}"; }

// The same runs with a space after each pair: a long but ordinary paragraph.
inline std::string SpacedFormatRuns(std::size_t bytes) {
    return "{\\rtf1 " + Repeated("\\b a\\b0 b ", bytes) + "}";
}

// A font table of `fonts` fonts of different names, the first `used` of
// them (all when negative) used once each. Qt remembers the fonts it has
// looked for: a new `series` names new ones.
inline std::string ManyFonts(int fonts, int series = 0, int used = -1) {
    std::string table = "{\\rtf1{\\fonttbl";
    std::string text;
    for (int i = 0; i < fonts; ++i) {
        const std::string number = std::to_string(i);
        table += "{\\f" + number + "\\fswiss Font" + std::to_string(series) + "x" + number + ";}";
        if (used < 0 || i < used) text += "\\f" + number + " x ";
    }
    return table + "}" + text + "}";
}

// Text in `sizes` different font sizes, from 1 point up.
inline std::string ManySizes(int sizes) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < sizes; ++i) rtf += "\\fs" + std::to_string(2 + 2 * i) + " x ";
    return rtf + "}";
}

// `characters` letters without a break, on a page of zero width (the reader
// makes it its narrowest page) or on the default Letter page.
inline std::string UnbrokenLine(std::size_t characters, bool zeroWidthPage) {
    return std::string("{\\rtf1") + (zeroWidthPage ? "\\paperw0\\margl0\\margr0 " : " ") +
           std::string(characters, 'x') + "}";
}

}  // namespace qm::crafted
