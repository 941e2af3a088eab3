// The one writer of the documents' RTF. Inserted text is escaped; control
// words go in only through the calls named for them (Paragraph, Reset, Tab,
// Par, Page and, for the rest, Words). A control word followed by text gets
// the space that ends it; the documents' rows are one paragraph a line, ended
// by CR LF.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

// Tab stops in twips from the left margin, in the order they are added.
class TabStops {
public:
    TabStops& Left(int twips);   // "\tx" n
    TabStops& Right(int twips);  // "\tqr\tx" n
    std::string words() const;
    void AppendTo(std::string& out) const;

private:
    // A row has a handful of stops; kept without allocating, as every row
    // of a document builds its own.
    static constexpr int kMostStops = 8;
    struct Stop {
        int twips = 0;
        bool right = false;
    };
    std::array<Stop, kMostStops> stops_{};
    int count_ = 0;
};

inline TabStops LeftTab(int twips) { return TabStops().Left(twips); }

class RtfWriter {
public:
    // "{\rtf1...", the font table in three pieces, the page setup and
    // `sizeWords`, each piece on its own line.
    RtfWriter& HeaderLines(std::string_view sizeWords);
    // The same pieces run together on one line.
    RtfWriter& HeaderRun(std::string_view sizeWords);
    // The header with an unnumbered Arial and a colour table, on one line.
    RtfWriter& ColourHeader();

    // "\plain\fs20\f0\b" + text + "\b0": a heading in bold.
    RtfWriter& BoldHeading(std::string_view text);
    // "\pard " and the tab stops: a new paragraph.
    RtfWriter& Paragraph(const TabStops& tabs = {});
    // The documents' usual character reset, "\plain\fs20\f0 ".
    RtfWriter& Reset();
    // The same reset with the font first, "\plain\f0\fs20 ", as Worksheet
    // Form 2 and the Financial Affidavit write it.
    RtfWriter& FontReset();
    // A row: a new paragraph with its tab stops and the reset.
    RtfWriter& Row(const TabStops& tabs = {}) { return Paragraph(tabs).Reset(); }
    RtfWriter& FontRow(const TabStops& tabs = {}) { return Paragraph(tabs).FontReset(); }
    RtfWriter& Tab();
    RtfWriter& Par();
    RtfWriter& Page();

    // Control words written as they stand, for the formatting the calls
    // above do not name (alignment, sizes, fonts, groups).
    RtfWriter& Words(std::string_view controlWords);

    // Text, escaped for RTF; an empty text writes nothing.
    RtfWriter& Text(std::string_view text);
    // Text right after a control word, without the space: for text that
    // begins with a symbol ("_"), which ends the control word by itself.
    RtfWriter& AdjoinedText(std::string_view text);
    // A typed value, escaped: like Text, but the space that ends the control
    // word before it is written even when the value is blank.
    RtfWriter& Value(std::string_view typed);
    // The cells of a row, a tab between each two; an empty cell writes
    // nothing, so {"", "Total:"} is "\tab Total:".
    RtfWriter& Cells(std::initializer_list<std::string_view> cells);
    // The same for typed values: a blank one keeps its tab's space.
    RtfWriter& ValueCells(std::initializer_list<std::string_view> values);

    // CR LF; it ends a line of the file, not a paragraph.
    RtfWriter& EndLine();
    // "\par" unless the paragraph mark was just written, and CR LF.
    RtfWriter& EndRow();

    std::string Take() { return std::move(out_); }

private:
    // Room for a whole document, so that writing it rarely moves it.
    static std::string ReservedBuffer() {
        std::string buffer;
        buffer.reserve(32 * 1024);
        return buffer;
    }
    RtfWriter& CellsWith(std::initializer_list<std::string_view> cells,
                         RtfWriter& (RtfWriter::*write)(std::string_view));

    std::string out_ = ReservedBuffer();
    bool afterWord_ = false;  // the last thing written is a control word without its space
};

}  // namespace qm
