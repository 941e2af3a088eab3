/*
 * Reads the school surtax list from the data folder and returns its non-blank lines, sorted. A
 * missing file, or one that cannot be read within the size limit, gives an empty list.
 */
#include "app/side_windows/school_district_choices.h"

#include <algorithm>
#include <optional>

#include "text/small_text_file.h"
#include "calc/school_surtax.h"
#include "text/data_folder.h"

namespace qm {

std::vector<std::string> SchoolDistrictChoices(std::string_view dataPath) {
    const std::optional<std::string> path = FindDataFile(dataPath, kSchoolSurtaxListFile);
    if (!path) return {};
    const std::optional<std::string> bytes = ReadSmallTextFile(*path, kMaxSchoolDistrictListBytes);
    if (!bytes) return {};
    std::vector<std::string> lines = SplitLines(*bytes);
    // Blank lines, such as a trailing empty line, are dropped. Duplicate lines are kept.
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    // Sorts by byte order, so uppercase letters come before lowercase ones.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace qm
