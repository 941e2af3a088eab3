#include "files/lawyer_list_file.h"

#include "text/fixed_columns.h"
#include "text/data_folder.h"
#include "text/file_replacement.h"

namespace qm {

std::string ComposeLawyerLine(std::string_view name, std::string_view pin) {
    return PadRight(name, kLawyerNameWidth) + PadLeft(pin, kLawyerPinWidth);
}

std::string LawyerNameOf(std::string_view line) {
    return TrimSpaces(FirstCharacters(line, kLawyerNameWidth));
}

std::string LawyerPinOf(std::string_view line) {
    return TrimSpaces(ColumnsFrom(line, kLawyerNameWidth + 1));
}

std::vector<std::string> ReadLawyerList(const std::string& dataPath) {
    std::vector<std::string> lines;
    const auto path = FindDataFile(dataPath, kLawyerListFileName);
    if (!path) return lines;
    const auto bytes = ReadFileBytes(*path);
    if (!bytes) return lines;
    for (std::string& line : SplitLines(*bytes)) {
        if (!TrimSpaces(line).empty()) lines.push_back(std::move(line));
    }
    SortIgnoringCase(lines);
    return lines;
}

bool WriteLawyerList(const std::string& dataPath, const std::vector<std::string>& lines) {
    // Over the existing file whatever the case of its name: a second file
    // differing only in case would hide the list from the next reading.
    const std::string path = FindDataFile(dataPath, kLawyerListFileName)
                                 .value_or(JoinDataPath(dataPath, kLawyerListFileName));
    return WriteFileReplacing(path, JoinCrLfLines(lines));
}

}  // namespace qm
