/*
 * Names the characters a client file cannot hold in a user notice, and strips them from input-box
 * answers, showing that notice only when something was actually removed.
 */
#include "app/guards/unkept_characters.h"

#include <vector>

#include "text/cp1252.h"

namespace qm {

std::string UnkeptCharactersMessage(std::string_view characters) {
    std::vector<std::string> quoted;
    std::size_t pos = 0;
    while (pos < characters.size()) {
        const std::size_t start = pos;
        // Advances past one whole character, so a multi-byte character is quoted as a unit rather
        // than byte by byte.
        NextCodePoint(characters, pos);
        quoted.push_back("\"" + std::string(characters.substr(start, pos - start)) + "\"");
    }
    std::string named;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        // Three names read "\"a\", \"b\" and \"c\"": commas between, " and " before the last.
        if (i > 0) named += i + 1 == quoted.size() ? " and " : ", ";
        named += quoted[i];
    }
    return named + (quoted.size() == 1 ? " cannot be kept in a client file and was left out."
                                       : " cannot be kept in a client file and were left out.");
}

std::string KeepableAnswer(std::string_view answer, Dialogs& dialogs) {
    const std::string outside = CharactersOutsideCp1252(answer);
    if (outside.empty()) return std::string(answer);
    dialogs.ShowMessage(UnkeptCharactersMessage(outside));
    return WithoutCharactersOutsideCp1252(answer);
}

}  // namespace qm
