/*
 * Drives the help message boxes through ScriptedDialogs, which records each box shown by kind,
 * title and text and hands out queued yes/no answers in order. The fixture writes a small main
 * help file in CR LF form with a topic that has text, a topic that ends right after its title, and
 * the Other Deductions topic. ShowContextHelp, ShowOtherDeductionsHelp, ShowHelpOverview and
 * ShowAffidavitHelp are then checked against the exact wording and the number of boxes they
 * produce.
 */
#include "app/help/context_help.h"

#include <gtest/gtest.h>

#include "app/help/help_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

class ContextHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Topic 5 puts "@" right after its title, with no separator line, so it is a topic with a
        // title and no text.
        folder.write("qmkhelp.txt",
                     "2\r\nIncome\r\n----\r\nWages go here.\r\nSecond line.\r\n@\r\n"
                     "5\r\nTax Information\r\n@\r\n"
                     "6\r\nOther Deductions\r\n----\r\nUnion dues.\r\n@\r\n");
    }
    TempFolder folder;
    ScriptedDialogs dialogs;
};

TEST_F(ContextHelpTest, TopicIsShownTitledHelpWithEveryLineEndedByABreak) {
    EXPECT_TRUE(ShowContextHelp(dialogs, folder.str(), kMainHelpFile, 2));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_EQ(dialogs.shown[0].title, "Help - Income");
    // Each topic line gets its own "\n", the last one included, so two lines end in a trailing
    // newline.
    EXPECT_EQ(dialogs.shown[0].text, "Wages go here.\nSecond line.\n");
}

TEST_F(ContextHelpTest, TopicWithoutTextShowsAnEmptyBoxWithItsTitle) {
    EXPECT_TRUE(ShowContextHelp(dialogs, folder.str(), kMainHelpFile, 5));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Help - Tax Information");
    EXPECT_EQ(dialogs.shown[0].text, "");
}

TEST_F(ContextHelpTest, MissingTopicOrFileShowsTheNoHelpMessage) {
    // Section 7 has no topic, and no affidavit help file was written, so each call returns false
    // and shows one kNoHelpMessage box.
    EXPECT_FALSE(ShowContextHelp(dialogs, folder.str(), kMainHelpFile, 7));
    EXPECT_FALSE(ShowContextHelp(dialogs, folder.str(), kAffidavitHelpFile, 3));
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{std::string(kNoHelpMessage), std::string(kNoHelpMessage)}));
}

TEST_F(ContextHelpTest, SectionZeroShowsNothing) {
    // Section 0 returns false without any box, not even the no-help message.
    EXPECT_FALSE(ShowContextHelp(dialogs, folder.str(), kMainHelpFile, 0));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ContextHelpTest, OtherDeductionsOffersIpersAndChildCareInformation) {
    struct Case {
        std::vector<bool> answers;
        std::size_t boxes;
    };
    // Each yes adds one box. A first no stops at 1, yes then no stops at 2, and yes, yes reaches
    // the third, a plain message box. A fresh ScriptedDialogs per case keeps boxes from piling up
    // across cases.
    for (const Case& c : {Case{{false}, 1}, Case{{true, false}, 2}, Case{{true, true}, 3}}) {
        ScriptedDialogs d;
        d.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
        ShowOtherDeductionsHelp(d, folder.str());
        ASSERT_EQ(d.shown.size(), c.boxes);
        EXPECT_EQ(d.shown[0].kind, "yesno");
        EXPECT_EQ(d.shown[0].title, "Help - Other Deductions");
        // "Union dues." carries its own line break, and two more blank lines follow before the
        // question.
        EXPECT_EQ(d.shown[0].text,
                  "Union dues.\n\n\nClick YES for more information about IPERS and Child Care");
        if (c.boxes > 1) {
            EXPECT_EQ(d.shown[1].kind, "yesno");
            EXPECT_TRUE(d.shown[1].text.starts_with("IPERS - MANDATORY PENSION Information\n\n"));
            EXPECT_NE(d.shown[1].text.find("    Employee pays in 5.64% of their GROSS income.\n"),
                      std::string::npos);
            EXPECT_TRUE(d.shown[1].text.ends_with(
                "\n\nClick YES for more information about Child Care Expenses"));
        }
        if (c.boxes > 2) {
            EXPECT_EQ(d.shown[2].kind, "message");
            EXPECT_TRUE(d.shown[2].text.starts_with("CHILD CARE INFORMATION\n\nThe noncustodial"));
        }
    }
}

TEST_F(ContextHelpTest, HelpOverviewDefaultsToNoAndReportsTheAnswer) {
    // One queued answer is used per call, and the return value repeats it.
    dialogs.yesNoAnswers = {true, false};
    EXPECT_TRUE(ShowHelpOverview(dialogs));
    EXPECT_FALSE(ShowHelpOverview(dialogs));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].title, "Help - Quillmark");
    const std::string& text = dialogs.shown[0].text;
    EXPECT_TRUE(text.starts_with(
        "Highlight an item at the far left and press the F1 key for specific help.\n\n"
        "To navigate the list at left"));
    EXPECT_TRUE(text.ends_with(
        "immediately below.\n\nWould you like to view or print the 'On-Line Manual'?"));
}

TEST_F(ContextHelpTest, AffidavitHelpNamesF1AndTheColumnOrder) {
    ShowAffidavitHelp(dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Help - Quillmark");
    EXPECT_EQ(dialogs.shown[0].text,
              "Highlight an item at the far left and press the F1 key for specific help.\n\n"
              "When information for both parents is requested, information for the "
              "non-custodial parent is always on the left or above the custodial information.  "
              "Information for the custodial parent will be on the right or immediately below.");
}

}  // namespace
}  // namespace qm
