// The programs the commands start: web site, guidelines, manual, calculator.
#include "app/outside_programs/outside_programs.h"

#include <gtest/gtest.h>

#include "app/outside_programs/word_processor_choice.h"
#include "support/fake_program_starter.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::FakeProgramStarter;
using testing::ScriptedDialogs;
using testing::TempFolder;

TEST(OutsideProgramsTest, WebSiteOpensInTheBrowserOrSaysWhereToGo) {
    FakeProgramStarter starter;
    ScriptedDialogs dialogs;
    // When the browser opens, the site address is the only thing opened and no dialog appears.
    // When opening fails, a message points to the site instead.
    OpenWebSite(starter, dialogs);
    EXPECT_EQ(starter.openedAddresses, std::vector<std::string>{kWebSiteUrl});
    EXPECT_TRUE(dialogs.shown.empty());

    starter.openSucceeds = false;
    OpenWebSite(starter, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Quillmark 2004 - Internet Support");
    EXPECT_EQ(dialogs.shown[0].text,
              "Unable to load your internet browser.\n\nHowever, you can find us by visiting www.quillmark.example");
}

TEST(OutsideProgramsTest, GuidelinesGoToTheChosenWordProcessor) {
    TempFolder data;
    TempFolder config;
    data.write("Guidelines.RTF", "{\\rtf1 x}");
    // With a word processor chosen in the configuration folder, that program is started with the
    // guidelines file as its only argument.
    ASSERT_TRUE(WriteWordProcessorChoice(config.str(), {"AbiWord", "/usr/bin/abiword", {}}));
    FakeProgramStarter starter;
    ScriptedDialogs dialogs;
    OpenGuidelines(data.str(), config.str(), starter, dialogs);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{data.file("Guidelines.RTF")});
    EXPECT_TRUE(dialogs.shown.empty());

    // When starting fails, the launcher failure message is the only dialog.
    starter.startSucceeds = false;
    OpenGuidelines(data.str(), config.str(), starter, dialogs);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kLauncherFailureMessage});
}

TEST(OutsideProgramsTest, MissingGuidelinesAreReported) {
    TempFolder data;
    FakeProgramStarter starter;
    ScriptedDialogs dialogs;
    // With no guidelines file, nothing is opened or started, and the message names the path that
    // was expected.
    OpenGuidelines(data.str(), data.str(), starter, dialogs);
    EXPECT_TRUE(starter.openedFiles.empty());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{MissingDataFileMessage(data.file("guidelines.rtf"))});
}

TEST(OutsideProgramsTest, OnlineUpdateOnlyTellsWhereUpdatesComeFrom) {
    ScriptedDialogs dialogs;
    // The update command only shows one titled message that mentions the package manager.
    RunOnlineUpdate(dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_EQ(dialogs.shown[0].title, "Free Online Update");
    EXPECT_NE(dialogs.shown[0].text.find("package manager"), std::string::npos);
}

TEST(OutsideProgramsTest, DesktopCalculatorStartsOnceWhileItRuns) {
    FakeProgramStarter starter;
    // Known calculators are looked up by name, and the first one found in the list order is
    // started.
    starter.installed = {{"galculator", "/usr/bin/galculator"}, {"xcalc", "/usr/bin/xcalc"}};
    DesktopCalculator calculator(starter);
    EXPECT_EQ(calculator.Start(), DesktopCalculator::Outcome::Started);
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].program, "/usr/bin/galculator") << "the first one found";

    // Running: brought forward where the desktop has a tool for it.
    EXPECT_EQ(calculator.Start(), DesktopCalculator::Outcome::AlreadyRunning);
    EXPECT_EQ(starter.started.size(), 1u);
    starter.installed["wmctrl"] = "/usr/bin/wmctrl";
    EXPECT_EQ(calculator.Start(), DesktopCalculator::Outcome::AlreadyRunning);
    ASSERT_EQ(starter.started.size(), 2u);
    EXPECT_EQ(starter.started[1].program, "/usr/bin/wmctrl");
    EXPECT_EQ(starter.started[1].arguments, (std::vector<std::string>{"-x", "-a", "galculator"}));

    // Closed by the user: the next command starts a new one.
    starter.running.clear();
    EXPECT_EQ(calculator.Start(), DesktopCalculator::Outcome::Started);
    EXPECT_EQ(starter.started.back().program, "/usr/bin/galculator");
}

TEST(OutsideProgramsTest, NoCalculatorInstalledStartsNothing) {
    FakeProgramStarter starter;
    DesktopCalculator calculator(starter);
    // With no known calculator installed, Start reports NotFound and starts nothing.
    EXPECT_EQ(calculator.Start(), DesktopCalculator::Outcome::NotFound);
    EXPECT_TRUE(starter.started.empty());
}

}  // namespace
}  // namespace qm
