/*
 * Composes a current-layout client file in memory and then hands it to ReplaceFileSafely. LineSink
 * converts each line to Windows-1252, ends it with CR LF and counts it. FixedLineWriter is the
 * writing visitor for VisitFixedLines and checks that the layout visits lines in order. After the
 * fixed lines come the password line, "begin stream" and the lists, with the counts of each group
 * written before that group's lines, as ReadCategoryLists expects.
 */
#include "files/client_file_writer.h"

#include <cassert>

#include "files/case_notes_line.h"
#include "files/client_file_layout.h"
#include "files/tax_rules_line.h"
#include "text/cp1252.h"
#include "text/general_number.h"

namespace qm {
namespace {

// Appends lines in Windows-1252 with CR LF. A line break inside a one-line
// value would push every later line out of place, so it becomes a space.
class LineSink {
public:
    void line(std::string_view utf8) {
        // The conversion happens first and the line breaks are replaced in its output; scratch_ is
        // reused from call to call.
        for (char& c : scratch_.assign(Utf8ToCp1252(utf8))) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        bytes_ += scratch_;
        bytes_ += "\r\n";
        ++count_;
    }
    void number(double value) { line(GeneralNumberLine(value)); }
    void optionalNumber(const ResultValue& value) {
        if (value.isSet()) {
            number(value);
        } else {
            // An unset value is written as an empty line.
            line({});
        }
    }
    int count() const { return count_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
    std::string scratch_;
    int count_ = 0;
};

class FixedLineWriter {
public:
    explicit FixedLineWriter(LineSink& sink) : sink_(sink) {}

    void text(int line, const std::string& s) { at(line).line(s); }
    void flag(int line, bool b) { at(line).number(b ? 1 : 0); }
    void integer(int line, int n) { at(line).number(n); }
    void optionalNumber(int line, const ResultValue& v) { at(line).optionalNumber(v); }
    void countText(int line, const std::string& s) { text(line, s); }
    void visitationBand(int line, const std::string& s) { text(line, s); }
    // Only the party string is written; the Party argument is used only by the reading side.
    void petitioner(int line, const std::string& party, Party) { text(line, party); }
    void representedRole(int line, const std::string& s) { text(line, s); }
    void notes(int line, const std::string& s) { at(line).line(EncodeNotesLine(s)); }
    void taxRules(int line, TaxRuleSet rules) { at(line).line(TaxRulesLineText(rules)); }
    // Each reserved line is written empty; the reader skips these lines but checks that they are
    // there.
    void reserved(int first, int last) {
        for (int line = first; line <= last; ++line) at(line).line({});
    }
    // Calculated results are written for other readers of the file; FixedLineReader ignores them.
    void result(int line, const ResultValue& v) { optionalNumber(line, v); }
    void resultText(int line, const std::string& s) { text(line, s); }

private:
    LineSink& at([[maybe_unused]] int line) {
        assert(line == sink_.count() + 1 && "the layout must visit every line in order");
        return sink_;
    }
    LineSink& sink_;
};

void WriteList(LineSink& sink, const LineList& list) {
    if (list.held) {
        sink.number(static_cast<double>(list.lines.size()));
    } else {
        // An empty count line means a list never held, which the reader keeps apart from a held
        // list with 0 lines.
        sink.line({});
    }
}

}  // namespace

std::string ComposeClientFile(const CaseRecord& caseRecord, const CalcResults& results,
                              std::string_view passwordLine) {
    LineSink sink;
    sink.line(client_file::kCurrentMarker);
    FixedLineWriter writer(sink);
    VisitFixedLines(caseRecord, results, writer);
    sink.line(passwordLine);
    sink.line(client_file::kBeginStream);

    const AffidavitRecord& a = caseRecord.affidavit;
    for (const LineList& list : a.AssetLines) WriteList(sink, list);
    for (const LineList& list : a.AssetLines) {
        for (const std::string& l : list.lines) sink.line(l);
    }
    for (const LineList& list : a.ExpenseLines) WriteList(sink, list);
    for (const LineList& list : a.ExpenseLines) {
        for (const std::string& l : list.lines) sink.line(l);
    }
    WriteList(sink, a.InstallmentLines);
    for (const std::string& l : a.InstallmentLines.lines) sink.line(l);

    const auto& children = caseRecord.forms.qualifiedDependentChildren;
    // The children's count is always a number, even 0, and the reader takes an empty count as 0 as
    // well.
    sink.number(static_cast<double>(children.size()));
    for (const std::string& l : children) sink.line(l);
    // The blank line follows the children only when there are any, which matches the reader
    // skipping one line only for a count above 0.
    if (!children.empty()) sink.line({});
    sink.line(client_file::kEndStream);
    return sink.take();
}

FileWriteOutcome WriteClientFile(const std::string& path, const CaseRecord& caseRecord,
                                 const CalcResults& results, std::string_view passwordLine) {
    // The whole file is composed before ReplaceFileSafely is called, so a failure while composing
    // never touches the file on disk.
    return ReplaceFileSafely(path, ComposeClientFile(caseRecord, results, passwordLine));
}

}  // namespace qm
