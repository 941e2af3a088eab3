// Building a document's RTF text piece by piece; CR LF after a piece only
// keeps the file readable, it carries no meaning in RTF.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "documents/rtf_text.h"

namespace qm {

class RtfTextBuilder {
public:
    // "\pard " + tab stops + text (with any character reset it needs), CR LF.
    // Text that begins with a letter or digit gets a space after the last tab
    // stop, so that no reader takes it for part of the control word.
    void Paragraph(std::string_view tabs, std::string_view text) {
        out_ += "\\pard ";
        out_ += tabs;
        if (!tabs.empty() && !text.empty() && std::isalnum(static_cast<unsigned char>(text.front()))) out_ += ' ';
        out_ += text;
        out_ += kCrLf;
    }
    // Text continuing the current paragraph settings, then CR LF.
    void Line(std::string_view text) {
        out_ += text;
        out_ += kCrLf;
    }
    // Text without a CR LF after it.
    void Append(std::string_view text) { out_ += text; }

    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

}  // namespace qm
