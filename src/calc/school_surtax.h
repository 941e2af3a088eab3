// The school district surtax: the district list file of the data folder and
// the rate a district line carries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr const char* kSchoolSurtaxListFile = "qmksrtx.txt";

// The lines of the district list in file order (the lists sort them for
// display); empty when the file is missing or cannot be read.
std::vector<std::string> ReadSchoolSurtaxList(std::string_view dataPath);

// The surtax rate as a fraction. A line ending in "%" carries the whole
// percent in the two characters before it ("... 10%" is 0.10, "...  5%" is
// 0.05); any other line (the placeholder " (none selected) " too) gives 0.
double SchoolSurtaxRate(std::string_view district);

}  // namespace qm
