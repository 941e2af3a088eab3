// The context help files of the data folder: "qmkhelp.txt" for the main
// screen and the Program Overrides window, "affhelp.txt" for the affidavit
// screen. A file is a run of topics, each
//
//   a line whose leading number is the section number the topic explains
//   the topic title
//   a separator line, not shown; "@" here means the topic has no text
//   the text, one line per line shown
//   the end line: any line beginning with "@"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr std::string_view kMainHelpFile = "qmkhelp.txt";
inline constexpr std::string_view kAffidavitHelpFile = "affhelp.txt";

// What a help box shows without wrapping or running off an 800 by 600
// screen: lines of at most 80 characters, at most 32 lines a topic (the
// "- Other Deductions" box adds three more).
inline constexpr std::size_t kHelpLineWidthLimit = 80;
inline constexpr std::size_t kHelpTopicLineLimit = 32;

struct HelpTopic {
    std::string title;
    std::vector<std::string> lines;
    // False when the file ended before the topic's "@" line: `lines` then
    // holds what could be read up to the end of the file.
    bool ended = true;
};

// The topic of `section` among the (UTF-8) lines of a help file: the first
// line whose leading number equals the section starts it. Section 0 has no
// help; a topic number line that is the file's last line (no title) counts
// as no topic.
std::optional<HelpTopic> FindHelpTopic(const std::vector<std::string>& fileLines, int section);

// Reads `fileName` of the data folder (Windows-1252, name found without
// regard to letter case) and looks the topic up; nullopt when the file is
// missing or holds no such topic.
std::optional<HelpTopic> ReadHelpTopic(std::string_view dataPath, std::string_view fileName,
                                       int section);

}  // namespace qm
