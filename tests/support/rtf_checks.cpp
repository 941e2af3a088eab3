/*
 * Text checks for tests on generated RTF. BracesBalanced scans the text once, keeping a group
 * depth and skipping whatever follows a backslash. Contains and Lacks return GoogleTest assertion
 * results, so a failed check carries its own message. Between cuts out the span from a start
 * marker up to the next end marker.
 */
#include "support/rtf_checks.h"

#include <string>

namespace qm::testing {

bool BracesBalanced(std::string_view rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            // Stepping over the character after a backslash keeps "\{" and "\}" out of the count;
            // a lone backslash at the very end only moves i past the end, and the loop stops.
            ++i;  // the escaped character, whatever it is
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // A close before its open, as in "}{", takes the depth to -1 and fails at once, even
            // though the counts of the two braces match.
            if (--depth < 0) return false;
        }
    }
    return depth == 0;
}

::testing::AssertionResult Contains(std::string_view text, std::string_view piece) {
    if (text.find(piece) != std::string_view::npos) return ::testing::AssertionSuccess();
    // Show where the text parts from the piece, to make the difference plain.
    std::size_t found = std::string_view::npos;
    std::size_t length = piece.size();
    // Shortens the piece by one character from its end until some prefix is found. For text
    // "abcdef" and piece "abX", the prefix "ab" is found at 0, so the message shows the text from
    // there.
    while (length > 0 && found == std::string_view::npos) {
        --length;
        found = text.find(piece.substr(0, length));
    }
    std::string near = found == std::string_view::npos
                           ? std::string("(nothing)")
                           : std::string(text.substr(found, length + 60));
    return ::testing::AssertionFailure() << "missing:\n  " << piece << "\nnearest:\n  " << near;
}

::testing::AssertionResult Lacks(std::string_view text, std::string_view piece) {
    if (text.find(piece) == std::string_view::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unexpected:\n  " << piece;
}

std::string_view Between(std::string_view text, std::string_view from, std::string_view to) {
    const auto start = text.find(from);
    if (start == std::string_view::npos) return {};
    const auto end = text.find(to, start + from.size());
    if (end == std::string_view::npos) return {};
    // The result includes `from` and stops just before `to`, so Between("a[b]c", "[", "]") is
    // "[b". The search for `to` starts after `from` ends, so a marker used for both cannot match
    // itself.
    return text.substr(start, end - start);
}

}  // namespace qm::testing
