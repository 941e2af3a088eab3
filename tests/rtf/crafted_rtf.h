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

// A word of `letters` letters, bold and plain in turn: a format run each.
inline std::string FormatRunWord(std::size_t letters) {
    std::string word;
    for (std::size_t i = 0; i < letters; ++i) word += i % 2 == 0 ? "\\b a" : "\\b0 b";
    return word;
}

// Words of `letters` letters, each letter a format run of its own, up to
// `bytes`, on the narrowest page: the worst a document the viewer accepts
// can do with runs and words.
inline std::string FormatRunWordsOnZeroWidth(std::size_t bytes, std::size_t letters) {
    return "{\\rtf1\\paperw0\\margl0\\margr0 " + Repeated(FormatRunWord(letters) + " ", bytes) + "}";
}

// One paragraph of `lines` short lines, each ended by \\line, in 12 points.
inline std::string ForcedLineBreaks(std::size_t lines) {
    std::string rtf = "{\\rtf1 ";
    for (std::size_t i = 0; i < lines; ++i) rtf += "ab\\line ";
    return rtf + "}";
}

// `pages` pages of one letter each.
inline std::string PageBreaks(std::size_t pages) {
    std::string rtf = "{\\rtf1 a";
    for (std::size_t i = 1; i < pages; ++i) rtf += "\\page a";
    return rtf + "}";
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
