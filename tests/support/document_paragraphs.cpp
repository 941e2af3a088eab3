#include "support/document_paragraphs.h"

#include <algorithm>
#include <string>

#include "text/cp1252.h"
#include "text/rtf_tokenizer.h"

namespace qm::testing {
namespace {

// Returns -1 unless the token is exactly one hex character, so an escape with a bad digit adds
// nothing.
int HexValue(std::string_view digit) {
    if (digit.size() != 1) return -1;
    const char c = digit[0];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<std::string> Paragraphs(std::string_view rtf) {
    std::vector<std::string> paragraphs;
    std::string current;
    // Per open group: whether it is a destination whose text is not printed.
    std::vector<bool> skipping{false};
    // Set only by a group start and cleared by the next token, so the destination check below sees
    // only a group's first token.
    bool groupJustOpened = false;
    RtfTokenizer tokens(rtf);
    for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
        const bool first = groupJustOpened;
        groupJustOpened = false;
        switch (t.kind) {
            case RtfTokenKind::GroupStart:
                // A new group inherits its parent's flag, so anything nested in a skipped table
                // stays skipped.
                skipping.push_back(skipping.back());
                groupJustOpened = true;
                continue;
            case RtfTokenKind::GroupEnd:
                // The bottom entry stands for text outside every group and is never popped, so an
                // extra closing brace cannot empty the stack.
                if (skipping.size() > 1) skipping.pop_back();
                continue;
            default:
                break;
        }
        if (first && ((t.kind == RtfTokenKind::ControlWord && (t.word == "fonttbl" || t.word == "colortbl")) ||
                      (t.kind == RtfTokenKind::ControlSymbol && t.symbol == '*'))) {
            skipping.back() = true;
        }
        // Text outside the document's group (a space after its closing brace) is no part of it.
        if (skipping.back() || skipping.size() == 1) continue;
        if (t.kind == RtfTokenKind::Text) {
            if (t.word != "\r" && t.word != "\n") current += t.word;
        } else if (t.kind == RtfTokenKind::ControlSymbol) {
            if (t.symbol == '\'') {
                // The two hex digits arrive as the next two tokens; for example, \'e9 gives
                // 14*16+9 = 233, one CP1252 byte converted to UTF-8.
                const int high = HexValue(tokens.Next().word);
                const int low = HexValue(tokens.Next().word);
                if (high >= 0 && low >= 0) current += Cp1252ToUtf8(std::string(1, static_cast<char>(high * 16 + low)));
            } else if (t.symbol == '\\' || t.symbol == '{' || t.symbol == '}') {
                current += t.symbol;
            }
        } else if (t.word == "tab") {
            current += '\t';
        } else if (t.word == "par" || (t.word == "page" && !current.empty())) {
            paragraphs.push_back(std::move(current));
            current.clear();
        } else if (t.word == "u" && t.hasParameter) {
            AppendUtf8(current, static_cast<char32_t>(t.parameter < 0 ? t.parameter + 65536 : t.parameter));
            tokens.Next();  // the replacement character for readers without Unicode
        }
    }
    if (!current.empty()) paragraphs.push_back(std::move(current));
    return paragraphs;
}

std::string ParagraphWith(std::string_view rtf, std::string_view piece) {
    for (std::string& p : Paragraphs(rtf)) {
        if (p.find(piece) != std::string::npos) return std::move(p);
    }
    return {};
}

std::vector<std::string> ParagraphsBetween(std::string_view rtf, std::string_view from, std::string_view to) {
    std::vector<std::string> out;
    bool inside = false;
    for (std::string& p : Paragraphs(rtf)) {
        if (!inside) {
            // The paragraph that first holds `from` is kept, and the `to` check starts with the
            // next one, so a single paragraph holding both does not end the range.
            inside = p.find(from) != std::string::npos;
        } else if (p.find(to) != std::string::npos) {
            break;
        }
        if (inside) out.push_back(std::move(p));
    }
    return out;
}

namespace {

::testing::AssertionResult NotFound(const std::vector<std::string>& paragraphs, const std::string& what) {
    // Lists every paragraph quoted on its own line, so a test log shows what was actually there.
    auto failure = ::testing::AssertionFailure();
    failure << "missing: " << what << "\namong the paragraphs:\n";
    for (const std::string& p : paragraphs) failure << "  \"" << p << "\"\n";
    return failure;
}

}  // namespace

bool AnyContains(const std::vector<std::string>& paragraphs, std::string_view piece) {
    return std::any_of(paragraphs.begin(), paragraphs.end(),
                       [&](const std::string& p) { return p.find(piece) != std::string::npos; });
}

::testing::AssertionResult HasParagraph(const std::vector<std::string>& paragraphs, std::string_view expected) {
    // Needs an exact whole-paragraph match, unlike AnyContains, which accepts a substring.
    if (std::find(paragraphs.begin(), paragraphs.end(), expected) != paragraphs.end()) {
        return ::testing::AssertionSuccess();
    }
    return NotFound(paragraphs, "\"" + std::string(expected) + "\"");
}

::testing::AssertionResult HasParagraphsInARow(const std::vector<std::string>& paragraphs,
                                               const std::vector<std::string>& expected) {
    // The expected paragraphs must be adjacent and in order; an empty expected list succeeds
    // unless `paragraphs` is empty too.
    if (std::search(paragraphs.begin(), paragraphs.end(), expected.begin(), expected.end()) != paragraphs.end()) {
        return ::testing::AssertionSuccess();
    }
    std::string what;
    for (const std::string& e : expected) what += "\n  \"" + e + "\"";
    return NotFound(paragraphs, "in a row:" + what);
}

}  // namespace qm::testing
