// The About window's texts and its data-folder check, without the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/table_check.h"

namespace qm {

inline constexpr std::string_view kAboutCaption = "About the Quillmark 2004";
// The table the About window opens to check that the data folder is there.
inline constexpr std::string_view kAboutCheckFile = "qmk7#1.txt";

// The upper text: the program and its year, what it does, the publisher.
std::string AboutProgramText();

// The lower text: the program's date, the client-file folder and the data
// folder, both as they are on disk (letter case names another folder here).
std::string AboutFoldersText(std::string_view clientFileFolder, std::string_view dataPath);

// Opens and closes the earned income credit table of the data folder; false
// when it cannot be opened (the data-location recovery is then due).
bool AboutCheckFileOpens(std::string_view dataPath);

// The result of the table check of the data folder, shown below the folders:
// "Tables: all sound." or the count and one line per problem.
std::string AboutTableCheckText(const std::vector<TableProblem>& problems);

}  // namespace qm
