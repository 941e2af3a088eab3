// Reading client files: recognising the layout, the fixed part, the password
// line and the lists, each on its own so that the opening dialogue can put
// its questions and restarts between them. Everything reads from bytes in
// memory, never allocates beyond what the bytes themselves hold, and stops
// with a ReadFailure instead of trusting a damaged or hostile file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "case/case_record.h"

namespace qm {

enum class ClientFileLayout {
    Current,       // "WQMK00" to "WQMK04"
    Layout1999,    // "WQMK99"
    DosProgram,    // exactly 235 lines: refused
    Unrecognised,  // any other first line: nothing is read
};

// Error numbers of read failures, shown to the user with the file line.
enum class ReadError {
    EndOfFile = 1,      // the file ends before the line the layout needs
    BadValue = 2,       // a value the case cannot take (a count the file cannot hold)
    NoBeginStream = 3,  // no "begin stream" line before the lists
    Unreadable = 4,     // the file cannot be read
    TooLarge = 5,       // larger than any client file can be
    NotFound = 6,       // the file does not exist (any more)
};

// The part of a client file a read failure left unread, so that the user can
// be told what of the case is missing.
enum class FilePart {
    WholeFile,          // nothing could be read
    Entries,            // the single values (lines 2 to 782)
    PasswordLine,
    Lists,              // no "begin stream": every list
    AssetLists,         // from the asset lists on
    ExpenseLists,       // from the expense lists on
    Installments,       // the installments and the qualified dependent children
    QualifiedChildren,
    ClosingLine,        // only the closing line: everything else was read
};

struct ReadFailure {
    ReadError error = ReadError::EndOfFile;
    int line = 0;  // file line where reading failed (0: the file as a whole)
    FilePart part = FilePart::WholeFile;

    friend bool operator==(const ReadFailure&, const ReadFailure&) = default;
};

// Short description of an error number for messages.
std::string_view DescribeReadError(ReadError error);

// Larger files are refused unread: a case with every list full stays far below.
inline constexpr std::size_t kMaxClientFileBytes = 16u << 20;

// The file's bytes, or the failure (NotFound, Unreadable, TooLarge).
struct ClientFileBytes {
    std::string bytes;
    std::optional<ReadFailure> failure;
};
ClientFileBytes LoadClientFileBytes(const std::string& path);

// The DOS line count is looked at first, then the marker, compared exactly.
ClientFileLayout RecogniseClientFile(std::string_view bytes);

// Lines 2 to 782 of a current-layout file into the case by the reading rules.
// Values read before a failure stay in the case.
std::optional<ReadFailure> ReadFixedPart(std::string_view bytes, CaseRecord& caseRecord);

// Line 783 as UTF-8 text; nullopt when the file is shorter.
std::optional<std::string> ReadPasswordLine(std::string_view bytes);

// The lists after the "begin stream" line (line 784, else the first line
// that equals it exactly): asset, expense and installment lists and the
// qualified dependent children, then the closing line, read but not compared.
// Each expense category is marked as edited, so that the affidavit screen
// offers no suggested items for a case from a file.
std::optional<ReadFailure> ReadListsSection(std::string_view bytes, CaseRecord& caseRecord);

// A whole 1999-layout file: its single values, the lists in the middle of the
// file and the password line at its end.
struct Read1999Outcome {
    std::optional<ReadFailure> failure;
    std::optional<std::string> passwordLine;
};
Read1999Outcome Read1999File(std::string_view bytes, CaseRecord& caseRecord);

// Every part of a file in one go, with no password check and no restarts:
// for converting, tests and fuzzing. The case should hold new-case defaults.
struct ClientFileRead {
    ClientFileLayout layout = ClientFileLayout::Unrecognised;
    std::optional<std::string> passwordLine;
    std::optional<ReadFailure> failure;

    bool complete() const {
        return !failure && (layout == ClientFileLayout::Current ||
                            layout == ClientFileLayout::Layout1999);
    }
};
ClientFileRead ParseClientFile(std::string_view bytes, CaseRecord& caseRecord);
ClientFileRead ReadClientFile(const std::string& path, CaseRecord& caseRecord);

}  // namespace qm
