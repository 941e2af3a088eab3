/*
 * Supplies the About window's texts as plain strings and tests the data folder by trying to open
 * one table in it. The window shows these; the table check text is built from problems found
 * elsewhere.
 */
#include "app/help/about_text.h"

#include <fstream>

#include "text/data_folder.h"

namespace qm {

std::string AboutProgramText() {
    return "Quillmark 2004 - Iowa Child Support Guidelines for the year 2004\n"
           "\n"
           "This program calculates child support according to the Child Support Guidelines of "
           "the State of Iowa and prepares an affidavit of financial status.\n"
           "\n"
           "Brackwell Legal Software\n"
           "Des Moines, Iowa\n"
           "Telephone: (515) 555-0142\n"
           "Please have this window's folder names at hand when you call.";
}

std::string AboutFoldersText(std::string_view clientFileFolder, std::string_view dataPath) {
    return "Program update created on January 26, 2004.\n"
           "Current file directory:  " + std::string(clientFileFolder) + "\n"
           "Calculation Directory: " + std::string(dataPath);
}

bool AboutCheckFileOpens(std::string_view dataPath) {
    // Nothing is read; only whether the stream opened matters, and it closes when it leaves scope.
    std::ifstream table(DataFileForReading(dataPath, kAboutCheckFile), std::ios::binary);
    return table.is_open();
}

std::string AboutTableCheckText(const std::vector<TableProblem>& problems) {
    if (problems.empty()) return "Tables: all sound.";
    // Singular or plural by count: two problems give "Tables: 2 problems found:" followed by one
    // line for each.
    std::string text = "Tables: " + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " problem" : " problems") + " found:";
    for (const TableProblem& problem : problems) text += "\n" + DescribeTableProblem(problem);
    return text;
}

}  // namespace qm
