/*
 * Writes worksheet-style RTF paragraphs into a string the caller owns, one paragraph a line ended
 * by CR LF. The tab-stop helpers give the control words for a row's stops, and
 * SplitFontTableHeader puts each header piece on its own line. Each paragraph call writes "\pard "
 * and the tabs, and Line also adds the usual reset. Each then passes the text to Finish, which
 * decides on "\par".
 */
#include "documents/rtf_paragraphs.h"

#include <charconv>

#include "documents/rtf_text.h"

namespace qm {

std::string LeftTab(int twips) { return "\\tx" + std::to_string(twips); }

std::string RightTab(int twips) { return "\\tqr\\tx" + std::to_string(twips); }

std::string SplitFontTableHeader(std::string_view baseSize) {
    std::string out;
    // The pieces, in order: the header, the font-table opening, the Arial entry, its closing
    // brace, the page setup and the base size. CR LF between them only keeps the file readable.
    for (std::string_view piece : {std::string_view(kRtfHeader), std::string_view("{\\fonttbl"),
                                   std::string_view(kRtfArialEntry), std::string_view("}"),
                                   std::string_view(kRtfPageSetup), baseSize}) {
        out += piece;
        out += kCrLf;
    }
    return out;
}

void RtfParagraphs::Line(std::string_view tabs, std::string_view text) {
    out_ += "\\pard ";
    out_ += tabs;
    out_ += "\\plain\\fs20\\f0 ";
    Finish(text, true);
}

void RtfParagraphs::LineWithOwnReset(std::string_view tabs, std::string_view text) {
    out_ += "\\pard ";
    out_ += tabs;
    Finish(text, true);
}

void RtfParagraphs::OpenLineWithOwnReset(std::string_view tabs, std::string_view text) {
    out_ += "\\pard ";
    out_ += tabs;
    Finish(text, false);
}

void RtfParagraphs::ResetLine(std::string_view text) {
    out_ += "\\plain\\fs20\\f0 ";
    Raw(text);
}

void RtfParagraphs::Raw(std::string_view text) {
    out_ += text;
    out_ += kCrLf;
}

void RtfParagraphs::Finish(std::string_view text, bool closeParagraph) {
    out_ += text;
    // "\par" is added only when the text does not already end with one, so a text that closes its
    // own paragraph does not get a second mark, which would print an empty paragraph.
    if (closeParagraph && !text.ends_with("\\par")) out_ += "\\par";
    out_ += kCrLf;
}

}  // namespace qm
