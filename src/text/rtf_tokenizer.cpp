/*
 * Turns RTF bytes into one token per call, working through a string_view of the input with a
 * single position. Braces become group tokens, and any other byte outside a control becomes a
 * one-byte Text token. A backslash starts a control symbol or a control word with an optional
 * signed parameter. Tokens hold views into the input, so the input must outlive them. SkipBytes
 * moves the same position forward over raw data, so a caller reading \binN calls it right after
 * Next returns that word.
 */
#include "text/rtf_tokenizer.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::size_t kMaxWordLength = 32;
constexpr int kMaxParameterDigits = 10;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

RtfToken RtfTokenizer::Next() {
    RtfToken token;
    while (pos_ < bytes_.size()) {
        const char c = bytes_[pos_];
        if (c == '{') {
            ++pos_;
            token.kind = RtfTokenKind::GroupStart;
            return token;
        }
        if (c == '}') {
            ++pos_;
            token.kind = RtfTokenKind::GroupEnd;
            return token;
        }
        if (c != '\\') {
            token.kind = RtfTokenKind::Text;
            // Text is handed out one byte at a time; the view points into the input and is not
            // copied.
            token.word = bytes_.substr(pos_, 1);
            ++pos_;
            return token;
        }
        // A backslash: control word or control symbol.
        ++pos_;
        // A lone backslash at the very end yields End, not a token.
        if (pos_ >= bytes_.size()) break;
        const char next = bytes_[pos_];
        // Any non-letter after the backslash, such as "\\", "\{" or "\'", is a control symbol of
        // exactly that one character.
        if (!IsLetter(next)) {
            ++pos_;
            token.kind = RtfTokenKind::ControlSymbol;
            token.symbol = next;
            return token;
        }
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && IsLetter(bytes_[pos_])) ++pos_;
        token.kind = RtfTokenKind::ControlWord;
        // Every letter is consumed, but the name is cut to 32 characters, so an over-long word
        // still ends where its letters do.
        token.word = bytes_.substr(start, std::min(pos_ - start, kMaxWordLength));
        bool negative = false;
        // A minus counts only when a digit follows, so in "\foo-x" the '-' is left to come back as
        // Text.
        if (pos_ < bytes_.size() && bytes_[pos_] == '-' && pos_ + 1 < bytes_.size() &&
            IsDigit(bytes_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        if (pos_ < bytes_.size() && IsDigit(bytes_[pos_])) {
            std::int64_t value = 0;
            int digits = 0;
            while (pos_ < bytes_.size() && IsDigit(bytes_[pos_])) {
                // Further digits are consumed but cannot grow the value.
                if (digits < kMaxParameterDigits) value = value * 10 + (bytes_[pos_] - '0');
                ++digits;
                ++pos_;
            }
            // Clamping to 1,000,000,000 makes both the value and its negation fit int32.
            if (value > kParameterLimit) value = kParameterLimit;
            token.hasParameter = true;
            token.parameter = static_cast<std::int32_t>(negative ? -value : value);
        }
        // One space after a control word belongs to it.
        if (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
        return token;
    }
    token.kind = RtfTokenKind::End;
    return token;
}

void RtfTokenizer::SkipBytes(std::int64_t count) {
    // Zero or negative counts do nothing; larger counts stop at the end of the input.
    if (count <= 0) return;
    const auto remaining = static_cast<std::int64_t>(bytes_.size() - pos_);
    pos_ += static_cast<std::size_t>(std::min(count, remaining));
}

}  // namespace qm
