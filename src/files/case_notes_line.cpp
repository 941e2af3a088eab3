/*
 * Escapes and unescapes the case notes so that they fit on one line of a client file. Encoding
 * doubles each backslash and spells out each line break. Decoding walks the text once and undoes
 * each recognised pair.
 */
#include "files/case_notes_line.h"

namespace qm {

std::string EncodeNotesLine(std::string_view notes) {
    std::string line;
    line.reserve(notes.size());
    for (char c : notes) {
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            default: line += c;
        }
    }
    return line;
}

std::string DecodeNotesLine(std::string_view line) {
    std::string notes;
    notes.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A lone final backslash, or one followed by anything other than a backslash, n or r, is
        // copied as it is. For example, "a\tb" decodes unchanged: the backslash is copied, and the
        // t is copied on the next turn of the loop.
        if (c != '\\' || i + 1 == line.size()) {
            notes += c;
            continue;
        }
        switch (line[i + 1]) {
            case '\\': notes += '\\'; ++i; break;
            case 'n': notes += '\n'; ++i; break;
            case 'r': notes += '\r'; ++i; break;
            default: notes += c;
        }
    }
    return notes;
}

}  // namespace qm
