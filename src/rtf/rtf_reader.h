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
// gives whatever text could be read, in time linear in its size.
#pragma once

#include <memory>
#include <string_view>

class QTextDocument;

namespace qm {

std::unique_ptr<QTextDocument> ReadRtf(std::string_view rtfBytes);

}  // namespace qm
