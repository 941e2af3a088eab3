// The school district surtax: the district list file of the data folder and
// the rate a district line carries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr const char* kSchoolSurtaxListFile = "qmksrtx.txt";

// The lines of the district list in file order (the lists sort them for
// display); without lines, `problem` says why the file could not be read.
struct SchoolSurtaxListFile {
    std::optional<std::vector<std::string>> lines;
    std::string problem;
};
SchoolSurtaxListFile LoadSchoolSurtaxList(std::string_view dataPath);

// The lines, empty when the file is missing or cannot be read (the lists
// then offer nothing but the placeholder).
std::vector<std::string> ReadSchoolSurtaxList(std::string_view dataPath);

// The surtax rate as a fraction. A line ending in "%" carries the whole
// percent in the two characters before it ("... 10%" is 0.10, "...  5%" is
// 0.05); any other line (the placeholder " (none selected) " too) gives 0.
double SchoolSurtaxRate(std::string_view district);

// A district line that is not in the list's form: empty, a final "%" without
// a blank and a digit or two digits before it, or a "%" that is not the last
// character (such a line shows a rate but carries none).
struct SchoolDistrictLineFault {
    int column = 0;  // 1-based character where the fault starts; 0: the whole line
    std::string what;
};
std::optional<SchoolDistrictLineFault> CheckSchoolDistrictLine(std::string_view line);

}  // namespace qm
