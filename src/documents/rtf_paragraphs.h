// Building the paragraphs of the worksheet-style documents: "\pard", tab
// stops, the character reset, the text and "\par", one paragraph a line.
#pragma once

#include <string>
#include <string_view>

#include "text/plain_number.h"

namespace qm {

// Tab stops in twips from the left margin.
std::string LeftTab(int twips);   // "\tx" n
std::string RightTab(int twips);  // "\tqr\tx" n

// "{\rtf1...", the font table written as three pieces, the page setup and
// the base size, each piece on its own line.
std::string SplitFontTableHeader(std::string_view baseSize);

class RtfParagraphs {
public:
    explicit RtfParagraphs(std::string& out) : out_(out) {}

    // "\pard " + tabs + "\plain\fs20\f0 " + text, ended by "\par" unless the
    // text already ends with a paragraph mark of its own.
    void Line(std::string_view tabs, std::string_view text);

    // The same for texts that start with a character reset of their own.
    void LineWithOwnReset(std::string_view tabs, std::string_view text);

    // A paragraph left open, for texts that continue on the same printed line.
    void OpenLineWithOwnReset(std::string_view tabs, std::string_view text);

    // A row that continues the current paragraph (no "\pard") but still
    // resets the character format: "\plain\fs20\f0 " + text + CR LF.
    void ResetLine(std::string_view text);

    // Text written as it stands, followed by CR LF.
    void Raw(std::string_view text);

private:
    void Finish(std::string_view text, bool closeParagraph);
    std::string& out_;
};

}  // namespace qm
