// The launcher and the word processor choice it reads from the data folder.
#include "app/word_processor_choice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fake_program_starter.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::FakeProgramStarter;
using testing::TempFolder;

// With no choice file in the folder, the document goes to the desktop's own opener and no program
// is started directly.
TEST(WordProcessorChoiceTest, WithoutAChoiceTheDesktopDefaultOpensTheDocument) {
    TempFolder data;
    FakeProgramStarter starter;
    const std::string document = data.file("~form1 at 3-07-45PM.tmp");
    EXPECT_TRUE(OpenInWordProcessor(data.str(), document, starter));
    EXPECT_EQ(starter.openedFiles, std::vector<std::string>{document});
    EXPECT_TRUE(starter.started.empty());
}

TEST(WordProcessorChoiceTest, TheChosenProgramGetsTheDocumentAsOneArgument) {
    TempFolder data;
    FakeProgramStarter starter;
    // The chosen program's fixed arguments come first and the document path is appended last as
    // its own argument, so blanks, quotes and shell characters reach the program unchanged.
    ASSERT_TRUE(WriteWordProcessorChoice(data.str(), {"LibreOffice Writer", "/usr/bin/libreoffice", {"--writer"}}));
    // Blanks, quotes, a semicolon and a dollar sign: all one argument, as written.
    const std::string document = data.file("~form1 at 3-07-45PM \"copy\"; $HOME 'x'.tmp");
    EXPECT_TRUE(OpenInWordProcessor(data.str(), document, starter));
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].program, "/usr/bin/libreoffice");
    EXPECT_EQ(starter.started[0].arguments, (std::vector<std::string>{"--writer", document}));
    EXPECT_TRUE(starter.openedFiles.empty());
}

// The name is given in UTF-8, but the file stores that two-byte sequence as one Windows-1252 byte;
// reading converts it back, so the choice compares equal.
TEST(WordProcessorChoiceTest, TheFileIsWindows1252WithCrLfAndReadsBack) {
    TempFolder data;
    const WordProcessorChoice choice{"Traitement de texte \xC3\xA9", "/opt/my word/bin/wp", {"-a", "-b"}};
    ASSERT_TRUE(WriteWordProcessorChoice(data.str(), choice));
    // The layout is the name, the program path, then one line per argument, each ended by CRLF; a
    // blank inside the path stays within its line.
    EXPECT_EQ(data.read(kWordProcessorFile), "Traitement de texte \xE9\r\n/opt/my word/bin/wp\r\n-a\r\n-b\r\n");
    EXPECT_EQ(ReadWordProcessorChoice(data.str()), choice);
}

// A missing program line, or an empty one, means the desktop default even when a name or arguments
// are present.
TEST(WordProcessorChoiceTest, MissingEmptyOrProgramlessFilesMeanTheDesktopDefault) {
    TempFolder data;
    EXPECT_TRUE(ReadWordProcessorChoice(data.str()).usesDesktopDefault());
    for (const char* content : {"", "\r\n", "LibreOffice Writer\r\n", "Name\r\n\r\n--writer\r\n"}) {
        data.write(kWordProcessorFile, content);
        EXPECT_TRUE(ReadWordProcessorChoice(data.str()).usesDesktopDefault()) << content;
    }
}

// The two office commands give a single entry under one display name, which keeps the libreoffice
// path and its --writer argument; a program with no fixed arguments gets an empty list.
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
    // Surrounding blanks are trimmed before the name is looked up among installed programs, and
    // the path found becomes the program.
    EXPECT_EQ(CheckNamedWordProcessor("  mywriter ", starter).choice->program, "/usr/local/bin/mywriter");
    EXPECT_FALSE(CheckNamedWordProcessor("nosuchwriter", starter).choice);
    EXPECT_EQ(CheckNamedWordProcessor("nosuchwriter", starter).message,
              "The program 'nosuchwriter' could not be found.");
    // A name of blanks only is refused.
    EXPECT_FALSE(CheckNamedWordProcessor("   ", starter).choice);

    // A path is checked on disk rather than looked up: it must be an executable file, and the
    // choice is named after its file name.
    const std::string script = data.write("my writer.sh", "#!/bin/sh\n");
    EXPECT_FALSE(CheckNamedWordProcessor(script, starter).choice) << "not executable";
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    const auto check = CheckNamedWordProcessor(script, starter);
    ASSERT_TRUE(check.choice);
    EXPECT_EQ(check.choice->program, script);
    EXPECT_EQ(check.choice->name, "my writer.sh");
    // A folder is refused even though folders carry the execute bit.
    EXPECT_FALSE(CheckNamedWordProcessor(data.str(), starter).choice) << "a folder";
}

}  // namespace
}  // namespace qm
