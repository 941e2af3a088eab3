/*
 * Reads client files from memory after loading them from disk under a size limit. ParseClientFile
 * picks the layout with RecogniseClientFile and then runs that layout's readers over the same
 * bytes. Each reader opens its own ClientFileLines cursor, so the fixed part, the password line
 * and the lists are read independently and in any order. For the current layout all three parts
 * are read even after one fails, and the first failure in that order is the one reported.
 */
#include "files/client_file_reader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/client_file_layout.h"
#include "files/client_file_lines.h"
#include "files/fixed_line_reader.h"

namespace qm {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 5> kCurrentLayoutMarkers = {
    "WQMK00", "WQMK01", "WQMK02", "WQMK03", "WQMK04"};

std::string_view FirstLine(std::string_view bytes) {
    ClientFileLines lines(bytes);
    return lines.next().value_or(std::string_view());
}

}  // namespace

// There is no default case, so the compiler can warn about a missing enumerator; the return after
// the switch covers values outside the enumeration.
std::string_view DescribeReadError(ReadError error) {
    switch (error) {
        case ReadError::EndOfFile: return "the file ends too early";
        case ReadError::BadValue: return "a value the case cannot take";
        case ReadError::NoBeginStream: return "the lists are missing";
        case ReadError::Unreadable: return "the file cannot be read";
        case ReadError::TooLarge: return "the file is too large";
        case ReadError::NotFound: return "the file was not found";
    }
    return "unknown error";
}

ClientFileBytes LoadClientFileBytes(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Any error from status is held in ec, and exists() is then false, so a failing status call
    // reports NotFound rather than throwing.
    if (!fs::exists(status)) return {{}, ReadFailure{ReadError::NotFound, 0}};
    if (!fs::is_regular_file(status)) return {{}, ReadFailure{ReadError::Unreadable, 0}};
    const auto size = fs::file_size(path, ec);
    if (ec) return {{}, ReadFailure{ReadError::Unreadable, 0}};
    if (size > kMaxClientFileBytes) return {{}, ReadFailure{ReadError::TooLarge, 0}};

    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, ReadFailure{ReadError::Unreadable, 0}};
    ClientFileBytes result;
    // Read no more than the limit even if the file grew since its size was taken.
    result.bytes.resize(static_cast<std::size_t>(size) + 1);
    // Reaching end of file sets eof and fail but not bad, so only a real read error makes the file
    // Unreadable.
    in.read(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
    if (in.bad()) return {{}, ReadFailure{ReadError::Unreadable, 0}};
    // The string is cut to the bytes actually read, which may be fewer than measured if the file
    // shrank.
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    // The extra byte asked for above shows growth at the limit: a file measured at exactly the
    // limit that has since grown reads limit + 1 bytes and is refused here.
    if (result.bytes.size() > kMaxClientFileBytes) {
        return {{}, ReadFailure{ReadError::TooLarge, 0}};
    }
    return result;
}

ClientFileLayout RecogniseClientFile(std::string_view bytes) {
    // The line count is checked before the marker, so a file with exactly the DOS line count is
    // refused whatever its first line says.
    if (CountClientFileLines(bytes) == client_file::kDosProgramLineCount) {
        return ClientFileLayout::DosProgram;
    }
    const std::string_view marker = FirstLine(bytes);
    for (std::string_view current : kCurrentLayoutMarkers) {
        if (marker == current) return ClientFileLayout::Current;
    }
    if (marker == client_file::kMarker1999) return ClientFileLayout::Layout1999;
    return ClientFileLayout::Unrecognised;
}

std::optional<ReadFailure> ReadFixedPart(std::string_view bytes, CaseRecord& caseRecord) {
    ClientFileLines lines(bytes);
    if (!lines.next()) return ReadFailure{ReadError::EndOfFile, 1, FilePart::Entries};
    FixedLineReader reader(lines, 2, client_file::kLastFixedLine, RoleLines::Current);
    return reader.readInto(caseRecord);
}

std::optional<std::string> ReadPasswordLine(std::string_view bytes) {
    ClientFileLines lines(bytes);
    // Skipping through the line before leaves the cursor so that nextText returns the password
    // line itself.
    if (!lines.skipThrough(client_file::kPasswordLine - 1)) return std::nullopt;
    return lines.nextText();
}

ClientFileRead ParseClientFile(std::string_view bytes, CaseRecord& caseRecord) {
    ClientFileRead read;
    if (bytes.empty()) {
        read.failure = ReadFailure{ReadError::EndOfFile, 1};
        return read;
    }
    read.layout = RecogniseClientFile(bytes);
    // DosProgram and Unrecognised read nothing and set no failure; complete() still returns false
    // for them because of the layout.
    if (read.layout == ClientFileLayout::Layout1999) {
        Read1999Outcome outcome = Read1999File(bytes, caseRecord);
        read.failure = outcome.failure;
        read.passwordLine = std::move(outcome.passwordLine);
    } else if (read.layout == ClientFileLayout::Current) {
        read.failure = ReadFixedPart(bytes, caseRecord);
        read.passwordLine = ReadPasswordLine(bytes);
        // A missing password line is reported only when the fixed part read cleanly, since a
        // shorter file already failed there.
        if (!read.failure && !read.passwordLine) {
            read.failure =
                ReadFailure{ReadError::EndOfFile, client_file::kPasswordLine, FilePart::PasswordLine};
        }
        // The lists are read even when an earlier part failed, so whatever of them the file holds
        // still reaches the case.
        const auto listsFailure = ReadListsSection(bytes, caseRecord);
        if (!read.failure) read.failure = listsFailure;
    }
    return read;
}

ClientFileRead ReadClientFile(const std::string& path, CaseRecord& caseRecord) {
    ClientFileBytes file = LoadClientFileBytes(path);
    if (file.failure) {
        ClientFileRead read;
        read.failure = file.failure;
        return read;
    }
    return ParseClientFile(file.bytes, caseRecord);
}

}  // namespace qm
