// Putting values typed by the user into an RTF document.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Escapes a UTF-8 value for RTF: "\", "{" and "}" are escaped, characters
// outside ASCII become Windows-1252 escapes (\'xx) or, when that code page has
// no such character, a Unicode escape (\uN?). A typed value can therefore
// neither break nor alter the document around it.
std::string RtfEscape(std::string_view utf8);

// ASCII upper case of a value, for names the documents print in capitals;
// other characters are kept.
std::string UpperCase(std::string_view utf8);

}  // namespace qm
