// Structural checks of generated RTF.
#pragma once

#include <cstddef>
#include <string_view>

namespace qm::testing {

// Groups open and close in order and all are closed; escaped braces ("\{",
// "\}") and escaped backslashes do not count.
inline bool BracesBalanced(std::string_view rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char ch = rtf[i];
        if (ch == '\\') {
            ++i;  // the escaped or control character
        } else if (ch == '{') {
            ++depth;
        } else if (ch == '}') {
            if (--depth < 0) return false;
        }
    }
    return depth == 0;
}

// The text between the first `from` and the next `to` after it (empty when
// either is missing).
inline std::string_view Between(std::string_view text, std::string_view from,
                                std::string_view to) {
    const auto start = text.find(from);
    if (start == std::string_view::npos) return {};
    const auto end = text.find(to, start + from.size());
    if (end == std::string_view::npos) return {};
    return text.substr(start, end - start);
}

}  // namespace qm::testing
