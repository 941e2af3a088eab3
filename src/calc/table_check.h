// Checks every table of a data folder with the readers the calculation uses,
// so an office that installs new tables learns of a damaged one before a case
// needs it: record counts, ascending limits, percentages, numbers that cannot
// be read, and the form of the school district lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct TableProblem {
    std::string file;  // the table's name in the data folder
    int record = 0;    // 1-based; 0: the whole file
    int column = 0;    // 1-based field (character of a district line); 0: the whole record
    std::string what;
};

// Every problem of the guideline tables, the earned income credit tables and
// the school district list, in that order; empty when all are sound.
std::vector<TableProblem> CheckTables(std::string_view dataPath);

// One line: "qmknoc2., record 12, column 3: the percentage 250 is outside 0 to 100".
std::string DescribeTableProblem(const TableProblem& problem);

}  // namespace qm
