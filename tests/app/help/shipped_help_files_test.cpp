// The help files shipped in the data folder: a topic for every section the
// screens ask about, each ended, each fitting a message box.
#include <map>

#include <gtest/gtest.h>

#include "app/help/context_help.h"
#include "app/help/help_file.h"
#include "text/amount_text.h"
#include "text/cp1252.h"
#include "text/data_folder.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

struct ShippedFile {
    std::string_view name;
    std::vector<int> sections;
};

std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

const std::vector<ShippedFile>& ShippedFiles() {
    static const std::vector<ShippedFile> files = {
        {kMainHelpFile, {1, 2, 3, 4, 5, 6, 7, 8, 10, 12}},
        {kAffidavitHelpFile, Range(2, 32)},
    };
    return files;
}

std::string Bytes(std::string_view name) {
    const auto bytes = ReadFileBytes(JoinDataPath(testing::ShippedDataDir(), name));
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) NextCodePoint(utf8, pos);
    return count;
}

TEST(ShippedHelpFiles, AreWindows1252WithCrLfLineEnds) {
    for (const ShippedFile& file : ShippedFiles()) {
        SCOPED_TRACE(std::string(file.name));
        const std::string bytes = Bytes(file.name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
            }
            if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
            }
            // Windows-1252 leaves these five bytes undefined.
            const auto b = static_cast<unsigned char>(bytes[i]);
            EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << i;
        }
    }
}

// Walks the file topic by topic as its author laid it out, so that a text line
// that begins with a number cannot hide a later topic unnoticed.
TEST(ShippedHelpFiles, EverySectionHasOneEndedTopicThatFitsAMessageBox) {
    for (const ShippedFile& file : ShippedFiles()) {
        SCOPED_TRACE(std::string(file.name));
        const std::vector<std::string> lines = SplitLines(Bytes(file.name));
        std::map<int, std::string> titles;
        std::size_t i = 0;
        while (i < lines.size()) {
            const int number = static_cast<int>(LeadingNumber(lines[i]));
            ASSERT_GT(number, 0) << "line " << i + 1 << " should start a topic: " << lines[i];
            ASSERT_LT(i + 2, lines.size()) << "topic " << number << " is cut short";
            EXPECT_TRUE(titles.emplace(number, lines[i + 1]).second) << "topic " << number << " twice";
            EXPECT_FALSE(lines[i + 1].empty()) << "topic " << number << " has no title";
            i += 3;
            // The lookup takes the first line with the number; a title or
            // text line with a leading number would catch the F1 of that
            // section (the list rows without help among them).
            EXPECT_EQ(LeadingNumber(lines[i - 2]), 0) << lines[i - 2];
            for (; i < lines.size() && !lines[i].starts_with("@"); ++i) {
                EXPECT_EQ(LeadingNumber(lines[i]), 0) << "line " << i + 1 << ": " << lines[i];
            }
            ASSERT_LT(i, lines.size()) << "topic " << number << " has no end line";
            ++i;
        }
        for (int section : file.sections) {
            SCOPED_TRACE("section " + std::to_string(section));
            ASSERT_TRUE(titles.count(section));
            const auto topic = FindHelpTopic(lines, section);
            ASSERT_TRUE(topic);
            EXPECT_EQ(topic->title, titles[section]);
            EXPECT_TRUE(topic->ended);
            EXPECT_FALSE(topic->lines.empty());
            EXPECT_LE(topic->lines.size(), kHelpTopicLineLimit);
            EXPECT_LE(CharacterCount("Help - " + topic->title), kHelpLineWidthLimit);
            for (const std::string& line : topic->lines) {
                EXPECT_LE(CharacterCount(line), kHelpLineWidthLimit) << line;
            }
        }
        EXPECT_EQ(titles.size(), file.sections.size()) << "topics for sections nobody asks about";
    }
}

TEST(ShippedHelpFiles, ShowThroughTheContextHelpOfACopiedDataFolder) {
    testing::DataFolderCopy folder;
    const ContextHelpMessage main = BuildContextHelp(folder.str(), kMainHelpFile, 12);
    EXPECT_TRUE(main.found);
    EXPECT_TRUE(main.title.starts_with("Help - "));
    const ContextHelpMessage affidavit = BuildContextHelp(folder.str(), kAffidavitHelpFile, 32);
    EXPECT_TRUE(affidavit.found);
    // The list rows without help of their own.
    for (int section : {9, 11, 13}) {
        EXPECT_FALSE(BuildContextHelp(folder.str(), kMainHelpFile, section).found) << section;
    }
    for (int section : {1, 33}) {
        EXPECT_FALSE(BuildContextHelp(folder.str(), kAffidavitHelpFile, section).found) << section;
    }
}

}  // namespace
}  // namespace qm
