// A case with a distinct, non-default value in every field a client file
// keeps, and the file lines split back out, for the client-file tests.
#pragma once

#include <string>
#include <vector>

#include "calc/calc_results.h"
#include "case/case_record.h"
#include "files/client_file_layout.h"
#include "files/client_file_writer.h"
#include "text/cp1252.h"

namespace qm::testing {

// Fills each value with something tied to its line, so a value that lands
// on the wrong line, or two lines that share a field, show up.
class CaseFiller {
public:
    static std::string TextFor(int line) { return "Zo\u00eb " + std::to_string(line); }

    void text(int line, std::string& s) {
        s = TextFor(line);
        textLines.push_back(line);
    }
    void flag(int line, bool& b) { b = line % 3 != 0; }
    void integer(int line, int& n) { n = line % 2; }
    void optionalNumber(int, ResultValue& v) { v = 2; }
    void countText(int line, std::string& s) { s = std::to_string(line - 270); }
    void visitationBand(int, std::string& s) { s = "148 to 166"; }
    void petitioner(int, std::string& s, Party) { s = "C"; }
    void representedRole(int, std::string& s) { s = "Respondent"; }
    void notes(int, std::string& s) { s = "First\r\nZo\u00eb wrote C:\\n\\\\x\nlast \\"; }
    // The one choice that is not the new-case value.
    void taxRules(int, TaxRuleSet& rules) { rules = TaxRuleSet::Law2004; }
    void reserved(int, int) {}
    void result(int, const ResultValue&) {}
    void resultText(int, const std::string&) {}

    std::vector<int> textLines;  // lines filled by text()
};

inline CaseRecord FilledCase(CaseFiller& filler) {
    CaseRecord c;
    CalcResults unused;
    VisitFixedLines(c, unused, filler);
    // Lists: held with lines, held but empty, and never held.
    auto& a = c.affidavit;
    for (std::size_t i = 0; i < a.AssetLines.size(); ++i) {
        a.AssetLines[i].held = i % 3 != 2;
        if (i % 3 == 0) {
            a.AssetLines[i].lines = {"Asset " + std::to_string(i) + " Zo\u00eb", "Asset b"};
        }
    }
    for (std::size_t i = 0; i < a.ExpenseLines.size(); ++i) {
        a.ExpenseLines[i].held = i % 4 != 3;
        if (i % 2 == 0) a.ExpenseLines[i].lines = {"Expense " + std::to_string(i)};
    }
    a.InstallmentLines = {{"Loan A", "Loan B", "Loan C"}, true};
    c.forms.qualifiedDependentChildren = {"Ann                     03/15/98 Y N N Y",
                                          "Bob                     01/02/03 N N N Y"};
    return c;
}

inline CaseRecord FilledCase() {
    CaseFiller filler;
    return FilledCase(filler);
}

inline CalcResults FilledResults() {
    CalcResults r;
    double v = -1234.5;
    for (PartyResults& p : r.parties) {
        p.exemptionCount = 3;
        p.federalTax = v;
        p.netMonthlyIncome = 2345.678;
        p.filingStatusCode = "Si";
        p.schoolSurtaxRate = 0.04;
        v = 0.25;
    }
    r.guidelinePercentage = 0.25;
    r.guidelineSupport = 512.5;
    r.adjustedSupport = 1e20;
    return r;
}

// The lines of a file in memory, decoded; a final line end gives no extra line.
inline std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(Cp1252ToUtf8(bytes.substr(start)));
            break;
        }
        lines.push_back(Cp1252ToUtf8(bytes.substr(start, end - start)));
        start = end + 2;
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += Utf8ToCp1252(l) + "\r\n";
    return bytes;
}

// A 1999 file built from the layout: lines 1 to 149, the lists without their
// section lines, the values of lines 150 to 219, 65 reserved lines, password.
inline std::string File1999(const CaseRecord& c, const std::string& password) {
    const auto current = FileLines(ComposeClientFile(c, CalcResults()));
    std::vector<std::string> lines(current.begin(), current.begin() + 149);
    lines[0] = "WQMK99";
    lines[93] = "respondent";
    lines[94] = "PETITIONER";
    lines[95] = "petitioner";
    lines.insert(lines.end(), current.begin() + 784, current.end() - 1);  // lists
    lines.insert(lines.end(), current.begin() + 149, current.begin() + 219);
    lines.insert(lines.end(), 65, "");
    lines.push_back(password);
    return JoinLines(lines);
}

}  // namespace qm::testing
