// The reading side of VisitFixedLines: takes the lines of one range of the
// layout from a file, by the reading rules of each kind of value. Lines
// outside the range are left alone, so a layout that lacks them keeps the
// case's new-case values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "files/client_file_lines.h"
#include "files/client_file_reader.h"

namespace qm {

enum class RoleLines { Current, Layout1999 };

class FixedLineReader {
public:
    // Layout lines first..last are the file lines from the cursor's next line
    // on, one for one.
    FixedLineReader(ClientFileLines& lines, int firstLayoutLine, int lastLayoutLine,
                    RoleLines roleLines);

    void text(int line, std::string& s);
    void flag(int line, bool& b);
    void integer(int line, int& n);
    void optionalNumber(int line, ResultValue& v);
    void countText(int line, std::string& s);
    void visitationBand(int line, std::string& s);
    void petitioner(int line, std::string& petitionerParty, Party party);
    void representedRole(int line, std::string& s);
    void notes(int line, std::string& s);
    void taxRules(int line, TaxRuleSet& rules);
    void reserved(int, int) {}
    void result(int, const ResultValue&) {}
    void resultText(int, const std::string&) {}

    // Reads the whole range into the case, trailing ignored lines included.
    std::optional<ReadFailure> readInto(CaseRecord& caseRecord);

private:
    std::optional<std::string_view> fetch(int layoutLine);

    ClientFileLines& lines_;
    int first_;
    int last_;
    int fileLineOfFirst_;
    RoleLines roleLines_;
    std::optional<ReadFailure> failure_;
};

// The lists as the lists section holds them; `closingLine` reads the one
// line after them ("end stream", not compared), which the 1999 layout lacks.
std::optional<ReadFailure> ReadLists(ClientFileLines& lines, CaseRecord& caseRecord,
                                     bool closingLine);

}  // namespace qm
