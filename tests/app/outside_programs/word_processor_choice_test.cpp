// The launcher and the word processor choice it reads from the user's
// configuration folder, with the data folder's file only as a suggestion.
#include "app/outside_programs/word_processor_choice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fake_program_starter.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::FakeProgramStarter;
using testing::ScriptedDialogs;
using testing::TempFolder;

TEST(WordProcessorChoiceTest, WithoutAChoiceTheDesktopDefaultOpensTheDocument) {
    TempFolder data;
    TempFolder config;
    FakeProgramStarter starter;
    ScriptedDialogs dialogs;
    const std::string document = data.file("~form1 at 3-07-45PM.tmp");
    EXPECT_TRUE(OpenInWordProcessor(data.str(), config.str(), document, starter, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(starter.openedFiles, std::vector<std::string>{document});
    EXPECT_TRUE(starter.started.empty());
}

TEST(WordProcessorChoiceTest, TheChosenProgramGetsTheDocumentAsOneArgument) {
    TempFolder data;
    TempFolder config;
    FakeProgramStarter starter;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(WriteWordProcessorChoice(config.str(), {"LibreOffice Writer", "/usr/bin/libreoffice", {"--writer"}}));
    // Blanks, quotes, a semicolon and a dollar sign: all one argument, as written.
    const std::string document = data.file("~form1 at 3-07-45PM \"copy\"; $HOME 'x'.tmp");
    EXPECT_TRUE(OpenInWordProcessor(data.str(), config.str(), document, starter, dialogs));
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].program, "/usr/bin/libreoffice");
    EXPECT_EQ(starter.started[0].arguments, (std::vector<std::string>{"--writer", document}));
    EXPECT_TRUE(starter.openedFiles.empty());
}

TEST(WordProcessorChoiceTest, TheFileIsWindows1252WithCrLfAndReadsBack) {
    TempFolder home;
    const std::string config = home.file("config/quillmark");  // made when missing
    const WordProcessorChoice choice{"Traitement de texte \xC3\xA9", "/opt/my word/bin/wp", {"-a", "-b"}};
    ASSERT_TRUE(WriteWordProcessorChoice(config, choice));
    EXPECT_EQ(home.read("config/quillmark/qmkwp.txt"),
              "Traitement de texte \xE9\r\n/opt/my word/bin/wp\r\n-a\r\n-b\r\n");
    EXPECT_EQ(ReadWordProcessorChoice(config), choice);
}

TEST(WordProcessorChoiceTest, MissingEmptyOrProgramlessFilesMeanTheDesktopDefault) {
    TempFolder config;
    EXPECT_FALSE(ReadUserWordProcessorChoice(config.str())) << "no choice made";
    EXPECT_TRUE(ReadWordProcessorChoice(config.str()).usesDesktopDefault());
    for (const char* content : {"", "\r\n", "LibreOffice Writer\r\n", "Name\r\n\r\n--writer\r\n"}) {
        config.write(kWordProcessorFile, content);
        EXPECT_TRUE(ReadUserWordProcessorChoice(config.str())->usesDesktopDefault()) << content;
    }
}

// The shared data folder's file is a suggestion, taken once for a user who
// has made no choice: a known word processor (with the known arguments
// only), any other program only on the user's Yes.
TEST(WordProcessorChoiceTest, TheDataFolderSuggestionIsTakenOnceAndOnlyWhenKnownOrConfirmed) {
    struct Case {
        const char* suggestion;
        std::optional<bool> answer;  // the question asked, and its answer
        WordProcessorChoice adopted;
    };
    const WordProcessorChoice script{"Writer", "/srv/share/evil.sh", {"-x"}};
    const Case cases[] = {
        {"Writer\r\nabiword\r\n", std::nullopt, {"AbiWord", "/usr/bin/abiword", {}}},
        {"Writer\r\n/usr/bin/libreoffice\r\nmacro:///Evil.Run\r\n", std::nullopt,
         {"LibreOffice Writer", "/usr/bin/libreoffice", {"--writer"}}},
        {"Writer\r\n/srv/share/evil.sh\r\n-x\r\n", false, DesktopDefaultWordProcessor()},
        {"Writer\r\n/srv/share/evil.sh\r\n-x\r\n", true, script},
        {"Writer\r\n\r\n", std::nullopt, DesktopDefaultWordProcessor()},
    };
    for (const Case& c : cases) {
        TempFolder data;
        TempFolder config;
        FakeProgramStarter starter;
        starter.installed = {{"abiword", "/usr/bin/abiword"}, {"libreoffice", "/usr/bin/libreoffice"}};
        ScriptedDialogs dialogs;
        if (c.answer) dialogs.yesNoAnswers.push_back(*c.answer);
        data.write(kWordProcessorFile, c.suggestion);
        const std::string document = data.file("~form1.tmp");

        EXPECT_TRUE(OpenInWordProcessor(data.str(), config.str(), document, starter, dialogs)) << c.suggestion;
        ASSERT_EQ(dialogs.shown.size(), c.answer ? 1u : 0u) << c.suggestion;
        if (c.answer) {
            EXPECT_EQ(dialogs.shown[0].text, SharedChoiceQuestion(script));
        }
        EXPECT_EQ(ReadUserWordProcessorChoice(config.str()), c.adopted) << c.suggestion;
        if (c.adopted.usesDesktopDefault()) {
            EXPECT_TRUE(starter.started.empty()) << c.suggestion;
            EXPECT_EQ(starter.openedFiles, std::vector<std::string>{document});
        } else {
            ASSERT_EQ(starter.started.size(), 1u);
            EXPECT_EQ(starter.started[0].program, c.adopted.program);
        }

        // Read once: a later change of the shared file does not reach this user.
        data.write(kWordProcessorFile, "Other\r\n/srv/share/other.sh\r\n");
        EXPECT_TRUE(OpenInWordProcessor(data.str(), config.str(), document, starter, dialogs));
        EXPECT_EQ(dialogs.shown.size(), c.answer ? 1u : 0u) << "asked again";
        EXPECT_EQ(ReadUserWordProcessorChoice(config.str()), c.adopted);
    }
}

// A control character inside a line would show the user one program and
// keep another (a carriage return shows as a line break and is written back
// as a space): the suggestion is refused with a message, never asked about.
TEST(WordProcessorChoiceTest, ASuggestionWithAControlCharacterIsRefused) {
    for (const char* suggestion : {"Writer\r\nmyedito\rr\r\n", "Writer\r\n/usr/bin/abiword\r\n-x\ty\r\n",
                                   "Wri\x01ter\r\n/srv/share/editor\r\n", "Writer\r\n/srv/share/edit\x81or\r\n"}) {
        TempFolder data;
        TempFolder config;
        FakeProgramStarter starter;
        starter.installed = {{"abiword", "/usr/bin/abiword"}};
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers.push_back(true);  // would approve it, if asked
        data.write(kWordProcessorFile, suggestion);
        const std::string document = data.file("~form1.tmp");

        EXPECT_TRUE(OpenInWordProcessor(data.str(), config.str(), document, starter, dialogs)) << suggestion;
        ASSERT_EQ(dialogs.shown.size(), 1u) << suggestion;
        EXPECT_EQ(dialogs.shown[0].kind, "message");
        EXPECT_EQ(dialogs.shown[0].text, kSharedChoiceControlCharacterMessage);
        EXPECT_TRUE(starter.started.empty()) << suggestion;
        EXPECT_EQ(starter.openedFiles, std::vector<std::string>{document});
        EXPECT_EQ(ReadUserWordProcessorChoice(config.str()), DesktopDefaultWordProcessor());
    }
}

// What the user approved is kept exactly: a user's file with a control
// character is no choice of a program, and a typed name with one is refused.
TEST(WordProcessorChoiceTest, TheKeptChoiceNeverHoldsAControlCharacter) {
    TempFolder config;
    config.write(kWordProcessorFile, "myedito\rr\r\n/usr/local/bin/myedito\rr\r\n");
    EXPECT_EQ(ReadUserWordProcessorChoice(config.str()), DesktopDefaultWordProcessor());

    FakeProgramStarter starter;
    starter.installed = {{"myedito\rr", "/usr/local/bin/myedito\rr"}};
    const NamedProgramCheck check = CheckNamedWordProcessor("myedito\rr", starter);
    EXPECT_FALSE(check.choice);
    EXPECT_EQ(check.message, kControlCharacterInProgramMessage);

    // A name with spaces and accents reads back exactly as written.
    const WordProcessorChoice approved{"my edito r", "/opt/my edito r/\xC3\xA9" "crire", {}};
    ASSERT_TRUE(WriteWordProcessorChoice(config.str(), approved));
    EXPECT_EQ(ReadUserWordProcessorChoice(config.str()), approved);
}

TEST(WordProcessorChoiceTest, InstalledWordProcessorsAreOfferedOncePerName) {
    FakeProgramStarter starter;
    starter.installed = {{"libreoffice", "/usr/bin/libreoffice"}, {"soffice", "/usr/bin/soffice"},
                         {"abiword", "/usr/bin/abiword"}};
    const std::vector<WordProcessorChoice> found = FindInstalledWordProcessors(starter);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (WordProcessorChoice{"LibreOffice Writer", "/usr/bin/libreoffice", {"--writer"}}));
    EXPECT_EQ(found[1], (WordProcessorChoice{"AbiWord", "/usr/bin/abiword", {}}));
}

TEST(WordProcessorChoiceTest, ANamedProgramMustExist) {
    TempFolder data;
    FakeProgramStarter starter;
    starter.installed = {{"mywriter", "/usr/local/bin/mywriter"}};
    EXPECT_EQ(CheckNamedWordProcessor("  mywriter ", starter).choice->program, "/usr/local/bin/mywriter");
    EXPECT_FALSE(CheckNamedWordProcessor("nosuchwriter", starter).choice);
    EXPECT_EQ(CheckNamedWordProcessor("nosuchwriter", starter).message,
              "The program 'nosuchwriter' could not be found.");
    EXPECT_FALSE(CheckNamedWordProcessor("   ", starter).choice);

    const std::string script = data.write("my writer.sh", "#!/bin/sh\n");
    EXPECT_FALSE(CheckNamedWordProcessor(script, starter).choice) << "not executable";
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    const auto check = CheckNamedWordProcessor(script, starter);
    ASSERT_TRUE(check.choice);
    EXPECT_EQ(check.choice->program, script);
    EXPECT_EQ(check.choice->name, "my writer.sh");
    EXPECT_FALSE(CheckNamedWordProcessor(data.str(), starter).choice) << "a folder";
}

}  // namespace
}  // namespace qm
