/*
 * Tests opening the client questionnaire, the shipped questionnaire file and the launcher's
 * argument list. The questionnaire is previewed from a copy of the data folder and is handed to
 * the launcher even when the preview fails. The shipped file must be ASCII-only RTF with CRLF line
 * ends. A FakeDocumentViewer records each viewer call as a string, so the order of clear, load,
 * show and launch is compared directly.
 */
#include "documents/client_questionnaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

#include "documents/fake_document_viewer.h"
#include "documents/launcher.h"
#include "support/rtf_checks.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::FakeDocumentViewer;

TEST(ClientQuestionnaire, PreviewedAndHandedToTheLauncher) {
    testing::DataFolderCopy data;
    FakeDocumentViewer viewer;
    const QuestionnaireResult r = OpenClientQuestionnaire(data.str(), viewer);
    const std::string path = data.file("questionaire.rtf");
    EXPECT_TRUE(r.previewed);
    EXPECT_TRUE(r.launched);
    // The preview runs clear, load and a show titled "PREVIEW - QUESTIONAIRE", and only then
    // launches the same path.
    EXPECT_EQ(viewer.calls, (std::vector<std::string>{"clear", "load " + path,
                                                      "show PREVIEW - QUESTIONAIRE",
                                                      "launch " + path}));
}

TEST(ClientQuestionnaire, FailingPreviewStillStartsTheLauncher) {
    testing::DataFolderCopy data;
    FakeDocumentViewer viewer;
    viewer.loadWorks = false;
    viewer.launcherWorks = false;  // not reported
    // The trailing slash on the folder must not change the path handed to the launcher; load
    // fails, so nothing is previewed.
    const QuestionnaireResult r = OpenClientQuestionnaire(data.str() + "/", viewer);
    EXPECT_FALSE(r.previewed);
    EXPECT_EQ(viewer.calls.back(), "launch " + data.file("questionaire.rtf"));
}

TEST(ClientQuestionnaire, ShippedFileIsWellFormedWindows1252Rtf) {
    std::ifstream in(testing::ShippedDataDir() + "/questionaire.rtf", std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
    EXPECT_TRUE(testing::BracesBalanced(rtf));
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(rtf[i]);
        // Every LF must follow a CR and every CR must precede an LF, so CRLF is the only line end
        // allowed.
        ASSERT_TRUE(ch != '\n' || (i > 0 && rtf[i - 1] == '\r')) << "bare LF at " << i;
        ASSERT_TRUE(ch != '\r' || (i + 1 < rtf.size() && rtf[i + 1] == '\n')) << "bare CR at " << i;
        ASSERT_LT(ch, 0x80) << "non-ASCII bytes are written as \\'xx escapes";
    }
    EXPECT_NE(rtf.find("Children"), std::string::npos);
}

// The document path stays one argument despite its blanks, and a folder with or without a trailing
// slash gives the same program path.
TEST(Launcher, ArgumentListKeepsPathsWithBlanksWhole) {
    const std::string document = "/data dir/~form1 at 3-07-45PM.tmp";
    const std::vector<std::string> expected = {"/data dir/qmk-wp.exe", document};
    EXPECT_EQ(LauncherArguments("/data dir", document), expected);
    EXPECT_EQ(LauncherArguments("/data dir/", document), expected);
}

}  // namespace
}  // namespace qm
