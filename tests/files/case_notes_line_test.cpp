/*
 * Tests the escaping that fits case notes onto one file line: encoding must leave no CR or LF, and
 * decoding must give the notes back exactly.
 */
#include "files/case_notes_line.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CaseNotesLine, AnyNotesComeBackUnchangedFromOneLine) {
    for (const std::string notes :
         {"", "plain", "two\r\nlines", "lf\nonly", "lone\rcr", "C:\\new\\folder", "\\", "\\n",
          "\\\\r\r\n\n", "Zo\u00eb\r\n"}) {
        const std::string line = EncodeNotesLine(notes);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << notes;
        EXPECT_EQ(DecodeNotesLine(line), notes) << line;
    }
}

TEST(CaseNotesLine, EncodesBreaksAndTheEscapeVisibly) {
    EXPECT_EQ(EncodeNotesLine("a\r\nb\\c"), "a\\r\\nb\\\\c");
}

// A backslash before t, before x or at the very end starts no escape, so decoding keeps it.
TEST(CaseNotesLine, StrayBackslashesOfOlderFilesStay) {
    EXPECT_EQ(DecodeNotesLine("C:\\temp\\x\\"), "C:\\temp\\x\\");
}

}  // namespace
}  // namespace qm
