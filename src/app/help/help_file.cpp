/*
 * Locates one topic among a help file's lines and collects its title and text lines. ReadHelpTopic
 * first finds and reads the file in the data folder, then passes its split lines to FindHelpTopic.
 * A missing file, an unreadable file or a missing topic each give nullopt.
 */
#include "app/help/help_file.h"

#include "text/amount_text.h"
#include "text/data_folder.h"

namespace qm {
namespace {

bool IsEndLine(const std::string& line) { return !line.empty() && line.front() == '@'; }

}  // namespace

std::optional<HelpTopic> FindHelpTopic(const std::vector<std::string>& fileLines, int section) {
    if (section <= 0) return std::nullopt;
    // Scans from the top and stops at the first line whose leading number matches, so a later line
    // with the same section is never reached.
    std::size_t i = 0;
    while (i < fileLines.size() && LeadingNumber(fileLines[i]) != section) ++i;
    // The title must follow the number line, or there is nothing to show.
    if (i + 1 >= fileLines.size()) return std::nullopt;

    HelpTopic topic;
    topic.title = fileLines[i + 1];
    const std::size_t separator = i + 2;
    if (separator >= fileLines.size()) {
        topic.ended = false;
        return topic;
    }
    // A bare "@" separator ends the topic at once: it has a title, no lines, and ended stays true.
    if (fileLines[separator] == "@") return topic;
    std::size_t line = separator + 1;
    for (; line < fileLines.size() && !IsEndLine(fileLines[line]); ++line) {
        topic.lines.push_back(fileLines[line]);
    }
    topic.ended = line < fileLines.size();
    return topic;
}

std::optional<HelpTopic> ReadHelpTopic(std::string_view dataPath, std::string_view fileName,
                                       int section) {
    const std::optional<std::string> path = FindDataFile(dataPath, fileName);
    if (!path) return std::nullopt;
    const std::optional<std::string> bytes = ReadFileBytes(*path);
    if (!bytes) return std::nullopt;
    return FindHelpTopic(SplitLines(*bytes), section);
}

}  // namespace qm
