/*
 * Builds a document's RTF in one growing string. TabStops collects a row's stops in a fixed array
 * and renders them as control words. RtfWriter appends control words through Words and typed text
 * through Text and Value, which escape it. Besides the text, its one piece of state is afterWord_,
 * which records whether the last output was a control word still lacking its ending space. The
 * next text call uses it to insert that space only when needed. Headers, rows and cells are built
 * from these calls, and Take moves the finished text out.
 */
#include "documents/rtf_writer.h"

#include <charconv>
#include <stdexcept>

#include "documents/rtf_text.h"

namespace qm {

TabStops& TabStops::Left(int twips) {
    // A row with more than kMostStops stops throws length_error rather than losing a stop.
    if (count_ == kMostStops) throw std::length_error("too many tab stops in one row");
    stops_[count_++] = {twips, false};
    return *this;
}

TabStops& TabStops::Right(int twips) {
    // Right reuses Left's bounds check, then flags the stop just added as right-aligned.
    Left(twips);
    stops_[count_ - 1].right = true;
    return *this;
}

void TabStops::AppendTo(std::string& out) const {
    for (int i = 0; i < count_; ++i) {
        out += stops_[i].right ? "\\tqr\\tx" : "\\tx";
        char digits[12];
        // Twelve characters hold any int in decimal, sign included, so to_chars cannot run out of
        // room here.
        const auto end = std::to_chars(digits, digits + sizeof digits, stops_[i].twips).ptr;
        out.append(digits, end);
    }
}

std::string TabStops::words() const {
    std::string out;
    AppendTo(out);
    return out;
}

RtfWriter& RtfWriter::HeaderLines(std::string_view sizeWords) {
    for (std::string_view piece : {std::string_view(kRtfHeader), std::string_view("{\\fonttbl"),
                                   std::string_view(kRtfArialEntry), std::string_view("}"),
                                   std::string_view(kRtfPageSetup), sizeWords}) {
        Words(piece).EndLine();
    }
    return *this;
}

RtfWriter& RtfWriter::HeaderRun(std::string_view sizeWords) {
    // Unlike HeaderLines, no CR LF separates the pieces. Each fixed piece after the first starts
    // with "{" or "\", which ends the control word before it.
    return Words(kRtfHeader).Words("{\\fonttbl").Words(kRtfArialEntry).Words("}").Words(kRtfPageSetup).Words(sizeWords);
}

RtfWriter& RtfWriter::ColourHeader() {
    // The font table's one entry has no \f number. The colour table starts with an empty entry,
    // the automatic colour, before its two colours.
    return Words(kRtfHeader)
        .Words("{\\fonttbl{\\fswiss \\fcharset0 \\fprq2 Arial;}}")
        .Words(kRtfPageSetup)
        .Words("{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}")
        .EndLine();
}

RtfWriter& RtfWriter::BoldHeading(std::string_view text) {
    // "\b" leaves afterWord_ set, so the heading text gets its space. "\b0" sets it again, so text
    // after the heading does too.
    return Words("\\plain\\fs20\\f0\\b").Text(text).Words("\\b0");
}

RtfWriter& RtfWriter::Paragraph(const TabStops& tabs) {
    Words("\\pard ");
    const std::size_t before = out_.size();
    tabs.AppendTo(out_);
    // The stops bypass Words, so the flag is set by hand. With stops, the output ends in the
    // digits of the last "\txN" and needs a space before text. Without stops it ends in "\pard ",
    // which already has its space.
    if (out_.size() != before) afterWord_ = true;
    return *this;
}

RtfWriter& RtfWriter::Reset() { return Words("\\plain\\fs20\\f0 "); }

RtfWriter& RtfWriter::FontReset() { return Words("\\plain\\f0\\fs20 "); }

RtfWriter& RtfWriter::Tab() { return Words("\\tab"); }

RtfWriter& RtfWriter::Par() { return Words("\\par"); }

RtfWriter& RtfWriter::Page() { return Words("\\page"); }

RtfWriter& RtfWriter::Words(std::string_view controlWords) {
    out_ += controlWords;
    // The flag follows the last character: "\tab" sets it and "\plain\fs20\f0 " clears it. An
    // empty string leaves it as it was.
    if (!controlWords.empty()) afterWord_ = controlWords.back() != ' ';
    return *this;
}

RtfWriter& RtfWriter::Text(std::string_view text) {
    // An empty text writes nothing, not even the pending space, so afterWord_ stays set for
    // whatever comes next.
    if (text.empty()) return *this;
    return Value(text);
}

RtfWriter& RtfWriter::AdjoinedText(std::string_view text) {
    // Clearing the flag means no space goes between the control word and the text, as for "_",
    // which ends the control word by itself.
    afterWord_ = false;
    return Text(text);
}

RtfWriter& RtfWriter::Value(std::string_view typed) {
    // The pending space is written even for a blank value. For example, "\tab" followed by
    // Value("") gives "\tab ", so whatever comes next is not read as part of "\tab".
    if (afterWord_) out_ += ' ';
    AppendRtfEscaped(out_, typed);
    afterWord_ = false;
    return *this;
}

RtfWriter& RtfWriter::Cells(std::initializer_list<std::string_view> cells) {
    // With Text, an empty cell writes nothing, so {"", "Total:"} becomes "\tab Total:".
    return CellsWith(cells, &RtfWriter::Text);
}

RtfWriter& RtfWriter::EndLine() {
    out_ += kCrLf;
    afterWord_ = false;
    return *this;
}

RtfWriter& RtfWriter::EndRow() {
    // A row whose last call was Par is not given a second "\par".
    if (!out_.ends_with("\\par")) Par();
    return EndLine();
}

RtfWriter& RtfWriter::ValueCells(std::initializer_list<std::string_view> values) {
    // With Value, each blank cell still writes the space after its tab: {"", ""} gives "\tab ".
    return CellsWith(values, &RtfWriter::Value);
}

RtfWriter& RtfWriter::CellsWith(std::initializer_list<std::string_view> cells,
                                RtfWriter& (RtfWriter::*write)(std::string_view)) {
    bool first = true;
    for (std::string_view cell : cells) {
        // A tab goes before every cell but the first, so n cells get n - 1 tabs.
        if (!first) Tab();
        (this->*write)(cell);
        first = false;
    }
    return *this;
}

}  // namespace qm
