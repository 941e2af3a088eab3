// Splits RTF bytes into groups, control words, control symbols and text.
// Every input, however damaged, is consumed in one linear pass: control
// words and their numbers are cut to fixed lengths, \binN skips at most the
// bytes that remain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

enum class RtfTokenKind { GroupStart, GroupEnd, ControlWord, ControlSymbol, Text, End };

struct RtfToken {
    RtfTokenKind kind = RtfTokenKind::End;
    // Control word name (letters only), the control symbol's character, or
    // one text byte.
    std::string_view word;
    bool hasParameter = false;
    std::int32_t parameter = 0;
    char symbol = 0;
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(std::string_view bytes) : bytes_(bytes) {}

    RtfToken Next();

    // Skips raw bytes after \binN (never beyond the end of the input).
    void SkipBytes(std::int64_t count);

    // Control word parameters are clamped to this magnitude.
    static constexpr std::int32_t kParameterLimit = 1'000'000'000;

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace qm
