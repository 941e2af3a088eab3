/*
 * Tests reading one topic from a help file. ReadHelpTopic finds the file in a folder without
 * regard to letter case, turns its Windows-1252 bytes into UTF-8 lines, and FindHelpTopic takes
 * the first line whose leading number equals the section. It returns that topic's title, its text
 * lines after the separator line, and whether an "@" line ended it. Cases cover CR LF and bare LF
 * endings, topics with no text, damaged or binary files, and missing files or folders, each giving
 * either no topic or what could be read.
 */
#include "app/help/help_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::TempFolder;

// Help files are Windows-1252 with CR LF.
std::string Crlf(std::initializer_list<std::string_view> lines) {
    // A line end is appended after every line, the last included.
    std::string bytes;
    for (std::string_view line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// The first number line has text after the number and the second topic ends on "@end". Only a
// leading number and a leading "@" matter.
const std::string kTwoTopics = Crlf({
    "1 Parent Names", "Parent Names", "-----", "Type each parent's name.", "", "Second line.", "@",
    "2", "Income", "-----", "Wages for the year \x96 before taxes.", "@end",
});

TEST(HelpFile, FindsTheTopicOfASectionWithItsTitleAndLines) {
    TempFolder folder;
    folder.write("qmkhelp.txt", kTwoTopics);
    const auto first = ReadHelpTopic(folder.str(), kMainHelpFile, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "Parent Names");
    // The blank line inside the topic is kept as an empty string, and the separator line after the
    // title is never part of lines.
    EXPECT_EQ(first->lines, (std::vector<std::string>{"Type each parent's name.", "", "Second line."}));
    EXPECT_TRUE(first->ended);

    // Any line beginning with "@" ends a topic; Windows-1252 becomes UTF-8.
    const auto second = ReadHelpTopic(folder.str(), kMainHelpFile, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->lines, std::vector<std::string>{"Wages for the year \u2013 before taxes."});
}

TEST(HelpFile, FileNameIsFoundWithoutRegardToLetterCase) {
    TempFolder folder;
    folder.write("QMKHELP.TXT", kTwoTopics);
    const auto topic = ReadHelpTopic(folder.str(), kMainHelpFile, 2);
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->title, "Income");
}

TEST(HelpFile, SeparatorAtSignMeansATopicWithoutText) {
    // The "@" right after the title ends the topic, so the lines after it are never read.
    const auto topic = FindHelpTopic({"5", "Tax Information", "@", "never shown", "@"}, 5);
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->title, "Tax Information");
    EXPECT_TRUE(topic->lines.empty());
    EXPECT_TRUE(topic->ended);
}

TEST(HelpFile, FirstLineWithTheLeadingNumberStartsTheTopic) {
    // A text line beginning with the number matches before the real topic:
    // topic number lines must come first in the file.
    const std::vector<std::string> lines = {"1", "Names", "-", "2 parents are named here.", "@",
                                            "2", "Income", "-", "wages", "@"};
    // Topic 1's text line "2 parents..." has leading number 2, so it is taken as topic 2's number
    // line, and the "@" after it becomes the title.
    EXPECT_EQ(FindHelpTopic(lines, 2)->title, "@");
    // Leading spaces and a decimal part still read as 12.
    EXPECT_EQ(FindHelpTopic({"  12.0", "Affidavit", "-", "x", "@"}, 12)->title, "Affidavit");
    // The leading number is compared whole, so 12 does not match section 1.
    EXPECT_FALSE(FindHelpTopic({"12", "Affidavit", "-", "x", "@"}, 1));
}

TEST(HelpFile, NoTopicForSectionZeroOrAnUnknownNumber) {
    // Section 0 would otherwise match every line without a leading number.
    const std::vector<std::string> lines = {"Title first", "1", "Names", "-", "x", "@"};
    EXPECT_FALSE(FindHelpTopic(lines, 0));
    // No line leads with 7, so no topic comes back.
    EXPECT_FALSE(FindHelpTopic(lines, 7));
}

TEST(HelpFile, DamagedFilesGiveWhatCanBeReadAndNeverHang) {
    struct Case {
        const char* what;
        std::string bytes;
        bool found;
        std::string title;
        std::vector<std::string> lines;
        bool ended;
    };
    // A topic cut short before any "@" line is still returned with ended false. A number line with
    // nothing after it gives no topic, and unreadable bytes give none.
    const std::vector<Case> cases = {
        {"empty file", "", false, "", {}, true},
        {"only blank lines", "\r\n\r\n\r\n", false, "", {}, true},
        {"number line is the last line", Crlf({"3"}), false, "", {}, true},
        {"ends after the title", Crlf({"3", "Other Income"}), true, "Other Income", {}, false},
        {"no end line", Crlf({"3", "Other Income", "-", "line a", "line b"}), true, "Other Income",
         {"line a", "line b"}, false},
        {"no final line end", "3\r\nOther Income\r\n-\r\nline a", true, "Other Income", {"line a"},
         false},
        {"bare LF line ends", "3\nOther Income\n-\nline a\n@\n", true, "Other Income", {"line a"},
         true},
        {"binary bytes", std::string("\x00\xff\x01\r\x1a", 5), false, "", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("affhelp.txt", c.bytes);
        const auto topic = ReadHelpTopic(folder.str(), kAffidavitHelpFile, 3);
        // ASSERT returns from the whole test, so a wrong found flag stops the remaining cases too.
        ASSERT_EQ(topic.has_value(), c.found);
        if (!topic) continue;
        EXPECT_EQ(topic->title, c.title);
        EXPECT_EQ(topic->lines, c.lines);
        EXPECT_EQ(topic->ended, c.ended);
    }
}

TEST(HelpFile, MissingFileOrFolderGivesNoTopic) {
    TempFolder folder;
    EXPECT_FALSE(ReadHelpTopic(folder.str(), kMainHelpFile, 1));
    EXPECT_FALSE(ReadHelpTopic(folder.file("no-such-folder"), kMainHelpFile, 1));
    // A folder carrying the file's name is not a help file.
    std::filesystem::create_directory(folder.path() / "qmkhelp.txt");
    EXPECT_FALSE(ReadHelpTopic(folder.str(), kMainHelpFile, 1));
}

}  // namespace
}  // namespace qm
