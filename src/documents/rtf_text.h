// Putting values typed by the user into an RTF document.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Fragments every document shares.
inline constexpr const char* kRtfHeader = "{\\rtf1\\ansi \\deflang1033\\deff0";
inline constexpr const char* kRtfArialEntry = "{\\f0\\fswiss \\fcharset0 \\fprq2 Arial;}";
inline constexpr const char* kRtfPageSetup =
    "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
    "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere";
inline constexpr const char* kCrLf = "\r\n";

// The footer line of the worksheets and the Financial Affidavit, under the
// centred rule; the documents choose its size.
inline constexpr const char* kFooterText =
    "Prepared with Quillmark 2004 - Quillmark Legal Software - (515) 555-0142";

// Escapes a UTF-8 value for RTF: "\", "{" and "}" are escaped, characters
// outside ASCII become Windows-1252 escapes (\'xx) or, when that code page has
// no such character, a Unicode escape (\uN?). A typed value can therefore
// neither break nor alter the document around it.
std::string RtfEscape(std::string_view utf8);

// The same escaping, appended to `out`; plain ASCII text (most of a
// document) is copied as it stands.
void AppendRtfEscaped(std::string& out, std::string_view utf8);

}  // namespace qm
