// Client files and the data folder's text files are Windows-1252; in memory
// text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace qm {

std::string Cp1252ToUtf8(std::string_view bytes);

// Characters Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);

// Decodes one UTF-8 code point at `pos` and advances it; malformed input
// yields U+FFFD and advances by one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The Windows-1252 byte of a code point, or -1 when it has none.
int Cp1252ByteOf(char32_t codePoint);

// The characters of a UTF-8 text that Windows-1252 cannot hold, each once,
// in the order they first appear ("Łukasz Dvořák" gives "Łř").
std::string CharactersOutsideCp1252(std::string_view utf8);

// The text without those characters.
std::string WithoutCharactersOutsideCp1252(std::string_view utf8);

}  // namespace qm
