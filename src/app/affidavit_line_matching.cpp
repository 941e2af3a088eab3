/*
 * Finds which list line a typed description names, comparing descriptions without regard to
 * surrounding spaces or letter case.
 */
#include "app/affidavit_line_matching.h"

#include "case/affidavit_lines.h"
#include "case/fixed_columns.h"
#include "files/upper_case_text.h"

namespace qm {
namespace {

template <typename ReadLine>
int FindLine(const std::vector<std::string>& lines, std::string_view description, ReadLine read) {
    // A blank description never matches, not even a line whose own description is blank.
    if (TrimSpaces(description).empty()) return -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first match wins, so among duplicate descriptions the earliest line is selected.
        if (SameDescription(read(lines[i]).description, description)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool SameDescription(std::string_view a, std::string_view b) {
    // For example, "  car " and "Car" both become "CAR" and match.
    return UpperCase(TrimSpaces(a)) == UpperCase(TrimSpaces(b));
}

int FindAssetLine(const std::vector<std::string>& lines, std::string_view description) {
    return FindLine(lines, description, [](const std::string& l) { return readAssetLine(l); });
}

int FindExpenseLine(const std::vector<std::string>& lines, std::string_view description) {
    return FindLine(lines, description, [](const std::string& l) { return readExpenseLine(l); });
}

int FindInstallmentLine(const std::vector<std::string>& lines, std::string_view description) {
    return FindLine(lines, description, [](const std::string& l) { return readInstallmentLine(l); });
}

}  // namespace qm
