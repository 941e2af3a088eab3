// Files of the 1999 version: the same single values as far as line 149, then
// the lists without their section lines, then the values of lines 150 to 219,
// 65 reserved lines and the password line. Nothing after line 219 of the
// current layout exists there, so those values keep their new-case defaults.
#include "files/client_file_layout.h"
#include "files/client_file_lines.h"
#include "files/client_file_reader.h"
#include "files/fixed_line_reader.h"

namespace qm {

Read1999Outcome Read1999File(std::string_view bytes, CaseRecord& caseRecord) {
    namespace cf = client_file;
    Read1999Outcome outcome;
    ClientFileLines lines(bytes);
    if (!lines.next()) {
        outcome.failure = ReadFailure{ReadError::EndOfFile, 1, FilePart::Entries};
        return outcome;
    }
    FixedLineReader before(lines, 2, cf::kLast1999LineBeforeLists, RoleLines::Layout1999);
    outcome.failure = before.readInto(caseRecord);
    if (!outcome.failure) outcome.failure = ReadLists(lines, caseRecord, false);
    if (!outcome.failure) {
        FixedLineReader after(lines, cf::kLast1999LineBeforeLists + 1,
                              cf::kLast1999LineAfterLists, RoleLines::Layout1999);
        outcome.failure = after.readInto(caseRecord);
    }
    if (outcome.failure) return outcome;
    if (!lines.skipThrough(lines.lineNumber() + cf::k1999ReservedAfterValues) ||
        !(outcome.passwordLine = lines.nextText())) {
        outcome.failure =
            ReadFailure{ReadError::EndOfFile, lines.lineNumber() + 1, FilePart::PasswordLine};
    }
    return outcome;
}

}  // namespace qm
