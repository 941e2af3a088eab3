#include <cstdint>

#include "files/client_file_layout.h"
#include "files/client_file_reader.h"
#include "text/cp1252.h"
#include "files/fixed_line_reader.h"

namespace qm {
namespace {

// A count line: empty (a list never held), a whole number, or something the
// case cannot take (negative, a fraction, absurdly large).
struct CountLine {
    bool empty = false;
    bool valid = true;
    std::uint64_t count = 0;
};

CountLine ParseCountLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) return {true, true, 0};
    CountLine result;
    const bool negative = line[i] == '-';
    if (line[i] == '-' || line[i] == '+') ++i;
    bool fraction = false;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        // Far beyond any file already: stop growing before it could overflow.
        if (result.count <= (std::uint64_t{1} << 40)) {
            result.count = result.count * 10 + static_cast<std::uint64_t>(line[i] - '0');
        }
    }
    if (i < line.size() && line[i] == '.') {
        for (++i; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
            fraction = fraction || line[i] != '0';
        }
    }
    result.valid = !fraction && !(negative && result.count > 0);
    return result;
}

class ListReader {
public:
    explicit ListReader(ClientFileLines& lines) : lines_(lines) {}

    // Reads one count line; nullopt for an empty line. Counts together may
    // not ask for more lines than the rest of the file can hold.
    std::optional<std::uint64_t> count() {
        if (failure_) return std::nullopt;
        const auto line = lines_.next();
        if (!line) {
            fail(ReadError::EndOfFile, lines_.lineNumber() + 1);
            return std::nullopt;
        }
        const CountLine parsed = ParseCountLine(*line);
        if (parsed.empty) return std::nullopt;
        if (!parsed.valid) {
            fail(ReadError::BadValue, lines_.lineNumber());
            return std::nullopt;
        }
        if (parsed.count > lines_.maxLinesLeft() ||
            pending_ + parsed.count > lines_.maxLinesLeft()) {
            // The file cannot hold the lines: it ends before them.
            fail(ReadError::EndOfFile, lines_.lastLineNumber() + 1);
            return std::nullopt;
        }
        pending_ += parsed.count;
        return parsed.count;
    }

    void linesInto(std::uint64_t n, std::vector<std::string>& into) {
        into.clear();
        for (std::uint64_t i = 0; i < n && !failure_; ++i) {
            if (auto text = lines_.nextText()) {
                into.push_back(std::move(*text));
                --pending_;
            } else {
                fail(ReadError::EndOfFile, lines_.lineNumber() + 1);
            }
        }
    }

    // A held list: its count, then (after the other counts) its lines.
    void heldList(const std::optional<std::uint64_t>& n, LineList& list) {
        if (failure_) return;
        if (n) {
            list.held = true;
            linesInto(*n, list.lines);
        } else {
            list.lines.clear();
        }
    }

    void skipLine() {
        if (!failure_ && !lines_.next()) fail(ReadError::EndOfFile, lines_.lineNumber() + 1);
    }

    const std::optional<ReadFailure>& failure() const { return failure_; }

    // The part a failure from here on leaves unread.
    void enter(FilePart part) { part_ = part; }

private:
    void fail(ReadError error, int line) {
        if (!failure_) failure_ = ReadFailure{error, line, part_};
    }

    ClientFileLines& lines_;
    FilePart part_ = FilePart::AssetLists;
    std::uint64_t pending_ = 0;
    std::optional<ReadFailure> failure_;
};

template <std::size_t N>
void ReadCategoryLists(ListReader& reader, std::array<LineList, N>& lists) {
    std::array<std::optional<std::uint64_t>, N> counts;
    for (auto& n : counts) n = reader.count();
    for (std::size_t i = 0; i < N; ++i) reader.heldList(counts[i], lists[i]);
}

}  // namespace

std::optional<ReadFailure> ReadLists(ClientFileLines& lines, CaseRecord& caseRecord,
                                     bool closingLine) {
    AffidavitRecord& a = caseRecord.affidavit;
    ListReader reader(lines);
    ReadCategoryLists(reader, a.AssetLines);
    reader.enter(FilePart::ExpenseLists);
    ReadCategoryLists(reader, a.ExpenseLines);
    a.expenseCategoryEdited.fill(true);
    reader.enter(FilePart::Installments);
    const auto installments = reader.count();
    reader.heldList(installments, a.InstallmentLines);

    // Replaced rather than added to, so a restarted reading cannot list a
    // child twice.
    reader.enter(FilePart::QualifiedChildren);
    const auto children = reader.count();
    if (!reader.failure()) {
        reader.linesInto(children.value_or(0), caseRecord.forms.qualifiedDependentChildren);
        if (children.value_or(0) > 0) reader.skipLine();
    }
    reader.enter(FilePart::ClosingLine);
    if (closingLine) reader.skipLine();
    return reader.failure();
}

std::optional<ReadFailure> ReadListsSection(std::string_view bytes, CaseRecord& caseRecord) {
    ClientFileLines lines(bytes);
    // The line is looked for where the layout puts it; only a file of some
    // other length is searched, so a case value that happens to read
    // "begin stream" cannot be taken for it.
    bool found = lines.skipThrough(client_file::kBeginStreamLine - 1) &&
                 lines.next() == client_file::kBeginStream;
    if (!found) {
        lines.rewind();
        while (const auto line = lines.next()) {
            if (*line == client_file::kBeginStream) {
                found = true;
                break;
            }
        }
    }
    if (!found) return ReadFailure{ReadError::NoBeginStream, lines.lineNumber() + 1, FilePart::Lists};
    return ReadLists(lines, caseRecord, true);
}

}  // namespace qm
