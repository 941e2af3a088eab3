/*
 * Implements the reading visitor for VisitFixedLines. Layout lines first..last are mapped one for
 * one onto file lines from the cursor's position at construction on. Each visitor method gets its
 * line through fetch and converts it by the rule for its kind of value. After the first failure,
 * every later fetch returns nullopt, so the case keeps the values read before it and its new-case
 * values for the rest.
 */
#include "files/fixed_line_reader.h"

#include "files/case_notes_line.h"
#include "files/client_file_layout.h"
#include "files/tax_rules_line.h"
#include "text/cp1252.h"
#include "text/data_folder.h"
#include "text/general_number.h"

namespace qm {

FixedLineReader::FixedLineReader(ClientFileLines& lines, int firstLayoutLine, int lastLayoutLine,
                                 RoleLines roleLines)
    : lines_(lines),
      first_(firstLayoutLine),
      last_(lastLayoutLine),
      fileLineOfFirst_(lines.lineNumber() + 1),
      roleLines_(roleLines) {}

std::optional<std::string_view> FixedLineReader::fetch(int layoutLine) {
    // A layout line outside the range is not a failure: the value simply stays as it is.
    if (failure_ || layoutLine < first_ || layoutLine > last_) return std::nullopt;
    const int fileLine = fileLineOfFirst_ + (layoutLine - first_);
    if (!lines_.skipThrough(fileLine - 1)) {
        failure_ = ReadFailure{ReadError::EndOfFile, lines_.lineNumber() + 1, FilePart::Entries};
        return std::nullopt;
    }
    const auto line = lines_.next();
    if (!line) failure_ = ReadFailure{ReadError::EndOfFile, fileLine, FilePart::Entries};
    return line;
}

void FixedLineReader::text(int line, std::string& s) {
    if (const auto l = fetch(line)) s = Cp1252ToUtf8(*l);
}

void FixedLineReader::flag(int line, bool& b) {
    if (const auto l = fetch(line)) b = ReadWholeNumberLine(*l) != 0;
}

void FixedLineReader::integer(int line, int& n) {
    if (const auto l = fetch(line)) n = ReadWholeNumberLine(*l);
}

void FixedLineReader::optionalNumber(int line, ResultValue& v) {
    if (const auto l = fetch(line)) v = ReadNumberLine(*l);
}

void FixedLineReader::countText(int line, std::string& s) {
    if (const auto l = fetch(line)) s = GeneralNumberText(ReadNumberLine(*l));
}

void FixedLineReader::visitationBand(int line, std::string& s) {
    // A line shorter than 3 bytes is read as the first visitation band.
    if (const auto l = fetch(line)) s = l->size() < 3 ? kVisitationBands[0] : Cp1252ToUtf8(*l);
}

void FixedLineReader::petitioner(int line, std::string& petitionerParty, Party party) {
    const auto l = fetch(line);
    if (!l) return;
    // Earlier layouts held each parent's role here, this one the party code;
    // both forms name the petitioner.
    const bool names = roleLines_ == RoleLines::Layout1999
                           ? EqualsIgnoringCase(*l, "petitioner")
                           : (*l == PartyCode(party) || *l == "Petitioner");
    // When the line does not name this parent, petitionerParty is left unchanged.
    if (names) petitionerParty = PartyCode(party);
}

void FixedLineReader::representedRole(int line, std::string& s) {
    const auto l = fetch(line);
    if (!l) return;
    if (roleLines_ == RoleLines::Current) {
        s = Cp1252ToUtf8(*l);
    } else if (EqualsIgnoringCase(*l, "petitioner")) {
        s = "Petitioner";
    }
}

void FixedLineReader::notes(int line, std::string& s) {
    if (const auto l = fetch(line)) s = DecodeNotesLine(Cp1252ToUtf8(*l));
}

void FixedLineReader::taxRules(int line, TaxRuleSet& rules) {
    if (const auto l = fetch(line)) rules = ReadTaxRulesLine(*l);
}

std::optional<ReadFailure> FixedLineReader::readInto(CaseRecord& caseRecord) {
    const CalcResults unused;
    VisitFixedLines(caseRecord, unused, *this);
    // Lines the layout ignores at the end of the range must still be there.
    if (!failure_ && !lines_.skipThrough(fileLineOfFirst_ + (last_ - first_))) {
        failure_ = ReadFailure{ReadError::EndOfFile, lines_.lineNumber() + 1, FilePart::Entries};
    }
    return failure_;
}

}  // namespace qm
