/*
 * Matches a typed description against list lines, ignoring surrounding spaces and letter case, and
 * lets second-choice lines lose to any plain match.
 */
#include "app/affidavit/affidavit_line_matching.h"

#include "text/fixed_columns.h"
#include "text/upper_case_text.h"

namespace qm {

bool SameDescription(std::string_view a, std::string_view b) {
    return UpperCase(TrimSpaces(a)) == UpperCase(TrimSpaces(b));
}

int FindLine(const std::vector<std::string>& lines, std::string_view description,
             std::string (*descriptionOf)(std::string_view line),
             const std::function<bool(std::string_view line)>& secondChoice) {
    if (TrimSpaces(description).empty()) return -1;
    int found = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!SameDescription(descriptionOf(lines[i]), description)) continue;
        if (!secondChoice || !secondChoice(lines[i])) return static_cast<int>(i);
        if (found < 0) found = static_cast<int>(i);
    }
    return found;
}

}  // namespace qm
