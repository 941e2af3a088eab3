// The case notes are the one multi-line value of a client file but must stay
// on their single line, or every line after them would shift.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// One-line form of the notes: a backslash becomes "\\", a line feed "\n" and
// a carriage return "\r", so any text comes back unchanged.
std::string EncodeNotesLine(std::string_view notes);

// The reverse of EncodeNotesLine. A backslash followed by anything else (as
// in notes written before line breaks were encoded) is kept as it stands.
std::string DecodeNotesLine(std::string_view line);

}  // namespace qm
