// Reads an RTF document into a Qt text document laid out in pages of the
// document's own paper size and margins (see rtf_page_setup.h).
//
// Understood: fonts (\fonttbl, \fN, \deffN), sizes (\fsN), bold, italic,
// underline, hidden text, alignment (\ql \qr \qc \qj), indents and spacing
// (\li \ri \fi \sb \sa \sl), left, right, centre and decimal tab stops, paper
// and margins, \par, \line, \tab, \page, \'xx (Windows-1252), \uN with \ucN,
// \plain and \pard, and the common special characters. Every other control
// word is ignored and every other destination is skipped, never shown.
// Damaged input (truncated, unbalanced, binary, huge numbers, deep nesting)
// gives whatever text could be read.
//
// Reading takes time linear in the input. Qt's layout does not for some
// shapes of text, so a document that has them is refused (an empty document
// and the reason) rather than laid out: a word too long to end on a line or
// of too many format runs (each line of it costs as much as the rest of the
// word, and a run costs far more than a letter), too many fonts (each new
// one costs more than the one before), a paragraph made too tall by forced
// line breaks (its layout stalls) and a document too long for the layout's
// coordinates.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class QTextDocument;

namespace qm {

// Letters in a row without a space or tab; a word any longer is no text.
inline constexpr int kMaxRtfWordLength = 1000;
// Changes of font or style inside one word.
inline constexpr int kMaxRtfFormatChangesInWord = 50;
// Height of one paragraph's forced line breaks (\line), in twips: 250
// Letter pages.
inline constexpr long long kMaxRtfParagraphHeightTwips = 250LL * 15840;
// Height of the whole document laid out, in twips: 1800 Letter pages.
inline constexpr long long kMaxRtfHeightTwips = 1800LL * 15840;
// Different fonts (name, size, bold, italic, raised or lowered) in the text.
inline constexpr int kMaxRtfFonts = 100;

enum class RtfRefusal { None, WordTooLong, WordTooComplex, ParagraphTooLong, TooLong, TooManyFonts };

struct RtfReading {
    std::unique_ptr<QTextDocument> document;  // empty when refused
    RtfRefusal refusal = RtfRefusal::None;
};

RtfReading ReadRtfDocument(std::string_view rtfBytes);
// The document alone: an empty one when refused.
std::unique_ptr<QTextDocument> ReadRtf(std::string_view rtfBytes);

// Why a refused document is not shown, for the user: "it has ...".
std::string RtfRefusalReason(RtfRefusal refusal);

}  // namespace qm
