/*
 * Tests DeliverDocument, which writes a composed document as a temporary file in the data folder,
 * previews it in the viewer or falls back to the launcher, and reports failures through dialogs.
 * DeliveryHooks replace the clock and the file writer, so tests can fix the time used in retry
 * names and refuse chosen names with a chosen errno. The checks cover per-kind names, CRLF and
 * single-byte output, time-stamped and numbered retry names, the bound on retries, which preview
 * failures reach the launcher, and the error numbers in messages.
 */
#include "documents/document_delivery.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "documents/fake_document_viewer.h"
#include "text/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::FakeDocumentViewer;
using testing::ScriptedDialogs;
using testing::TempFolder;

// Raw file bytes, compared against the expected single-byte text with its CRLF.
std::optional<std::string> ReadDocument(const std::string& path) { return ReadFileBytes(path); }

// Hooks that only fix the clock; the writer stays the default, so files really land in the
// temporary folder and can be read back.
DeliveryHooks AtTime(int hour, int minute, int second) {
    DeliveryHooks hooks;
    hooks.clock = [=] { return TimeOfDay{hour, minute, second}; };
    return hooks;
}

// A writer that refuses the listed file names with `error` and writes the rest.
DeliveryHooks Refusing(std::vector<std::string> names, int error, std::vector<std::string>* tried) {
    // The refusing writer uses the 3:07:45 PM clock that the retry names in kKinds assume.
    DeliveryHooks hooks = AtTime(15, 7, 45);
    hooks.writeFile = [=](const std::string& path, std::string_view bytes) -> std::error_code {
        const std::string name = fs::path(path).filename().string();
        // Records every name the delivery tries, refused or not, when a list is given.
        if (tried) tried->push_back(name);
        for (const auto& refused : names) {
            if (name == refused) return {error, std::generic_category()};
        }
        // Names that are not refused go to the real writer, so a retry file exists on disk
        // afterwards.
        return WriteDocumentFile(path, bytes);
    };
    return hooks;
}

// Per-kind expectations: the first file name, the time-stamped retry name and the message text
// before the error numbers.
struct KindCase {
    DocumentKind kind;
    const char* temporaryName;
    const char* retryName;  // at 3:07:45 PM
    const char* errorPrefix;
};

// Worksheets and the analysis put blanks between the stem and the time, while the cover page and
// affidavit use underscores. The hour is on a 12-hour clock without a leading zero, and minutes
// and seconds keep two digits, so 15:07:45 becomes 3-07-45PM.
const KindCase kKinds[] = {
    {DocumentKind::WorksheetForm1, "~form1.tmp", "~form1 at 3-07-45PM.tmp",
     "An error occured generating Worksheet Form #1.  Error code: "},
    {DocumentKind::WorksheetForm2, "~form2.tmp", "~form2 at 3-07-45PM.tmp",
     "An error occured generating Worksheet Form #2.  Error code: "},
    {DocumentKind::CoverPage, "~Cover_Page.tmp", "~Cover_Page_at_3-07-45PM.tmp",
     "An error occured generating the Cover Page.  Error code: "},
    {DocumentKind::FinancialAffidavit, "~Financial_Affidavit.tmp",
     "~Financial_Affidavit_at_3-07-45PM.tmp",
     "An error occured generating the Financial Affidavit.  Error code: "},
    {DocumentKind::Analysis, "~analysis.tmp", "~analysis at 3-07-45PM.tmp",
     "An error occured generating the analysis. Error code: "},
};

class DeliveryByKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(DeliveryByKindTest, WritesTheTemporaryFileWithCrLfAndPreviewsIt) {
    const KindCase& k = GetParam();
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    // The text is written with a CRLF added and in single-byte encoding. On success no dialog is
    // shown, and nothing is launched once the preview works.
    const DeliveryResult r =
        DeliverDocument("{\\rtf1 Zo\xC3\xAB}", k.kind, data.str(), viewer, dialogs, AtTime(1, 2, 3));
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.previewed);
    EXPECT_FALSE(r.launched);
    EXPECT_EQ(r.path, data.file(k.temporaryName));
    // Files are Windows-1252: the e with diaeresis is one byte.
    EXPECT_EQ(data.read(k.temporaryName), "{\\rtf1 Zo\xEB}\r\n");
    EXPECT_EQ(viewer.calls, (std::vector<std::string>{
                                "clear", "load " + data.file(k.temporaryName),
                                std::string("show PREVIEW - ") + k.temporaryName}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(DeliveryByKindTest, FileHeldByAnotherProgramGetsTheTimeStampedName) {
    const KindCase& k = GetParam();
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    // Only the first name is refused with EACCES, so the second attempt takes the time-stamped
    // name and no error is shown.
    const DeliveryResult r = DeliverDocument("{x}", k.kind, data.str(), viewer, dialogs,
                                             Refusing({k.temporaryName}, EACCES, nullptr));
    EXPECT_TRUE(r.previewed);
    EXPECT_EQ(r.path, data.file(k.retryName));
    EXPECT_EQ(data.read(k.retryName), "{x}\r\n");
    EXPECT_EQ(viewer.calls.back(), std::string("show PREVIEW - ") + k.retryName);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(DeliveryByKindTest, LauncherFailureIsReportedWithStep557) {
    const KindCase& k = GetParam();
    TempFolder data;
    FakeDocumentViewer viewer;
    // A failing clear sends every kind to the launcher; the launcher fails as well, giving exactly
    // one message.
    viewer.clearWorks = false;
    viewer.launcherWorks = false;
    ScriptedDialogs dialogs;
    const DeliveryResult r = DeliverDocument("{x}", k.kind, data.str(), viewer, dialogs);
    EXPECT_FALSE(r.launched);
    EXPECT_EQ(viewer.calls.back(), "launch " + data.file(k.temporaryName));
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{std::string(k.errorPrefix) + "53, 557"});
}

INSTANTIATE_TEST_SUITE_P(Documents, DeliveryByKindTest, ::testing::ValuesIn(kKinds));

TEST(DocumentDelivery, DataFolderWithOrWithoutTrailingSeparatorGivesTheSamePath) {
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    const auto plain = DeliverDocument("{a}", DocumentKind::CoverPage, data.str(), viewer, dialogs);
    // The first file is removed so the second delivery can take the plain name again rather than a
    // retry name.
    fs::remove(plain.path);
    const auto trailing = DeliverDocument("{a}", DocumentKind::CoverPage,
                                          data.str() + std::string(1, fs::path::preferred_separator),
                                          viewer, dialogs);
    EXPECT_EQ(plain.path, trailing.path);
    EXPECT_EQ(plain.path, data.file("~Cover_Page.tmp"));
}

TEST(DocumentDelivery, AccessErrorsAreRetriedOnlyWhereTheDocumentSaysSo) {
    // EROFS refuses both first names. The cover page retries under a time-stamped name and
    // succeeds, while Worksheet Form 1 tries once and reports 75, the number EROFS gets in the
    // table below.
    for (const auto& [kind, retried] : {std::pair{DocumentKind::CoverPage, true},
                                        std::pair{DocumentKind::WorksheetForm1, false}}) {
        TempFolder data;
        FakeDocumentViewer viewer;
        ScriptedDialogs dialogs;
        std::vector<std::string> tried;
        const auto r = DeliverDocument("{c}", kind, data.str(), viewer, dialogs,
                                       Refusing({"~Cover_Page.tmp", "~form1.tmp"}, EROFS, &tried));
        EXPECT_EQ(r.written, retried);
        EXPECT_EQ(tried.size(), retried ? 2u : 1u);
        if (!retried) {
            EXPECT_TRUE(viewer.calls.empty()) << "nothing unwritten may be shown or launched";
            EXPECT_EQ(dialogs.messages(),
                      std::vector<std::string>{
                          "An error occured generating Worksheet Form #1.  Error code: 75, 555"});
        }
    }
}

// Another run's document, a copy open in the word processor, a file left by
// an earlier run or a folder: whatever holds the name is left as it is and
// the document goes to the next free name.
TEST_P(DeliveryByKindTest, TakenNameIsNeverReplacedNorShown) {
    const KindCase& k = GetParam();
    TempFolder data;
    data.write(k.temporaryName, "another client's document");
    // A folder holds the time-stamped name, so the delivery must go one step further to a numbered
    // name.
    fs::create_directory(data.file(k.retryName));
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    const DeliveryResult r = DeliverDocument("{mine}", k.kind, data.str(), viewer, dialogs, AtTime(15, 7, 45));
    std::string numbered = k.retryName;
    // The number goes before ".tmp", joined as "_2" where the name uses underscores and " 2" where
    // it uses blanks, for example "~Cover_Page_at_3-07-45PM_2.tmp" and "~form1 at 3-07-45PM
    // 2.tmp".
    numbered.insert(numbered.size() - 4, numbered.find('_') != std::string::npos ? "_2" : " 2");
    EXPECT_TRUE(r.previewed);
    EXPECT_EQ(r.path, data.file(numbered));
    EXPECT_EQ(data.read(numbered), "{mine}\r\n");
    EXPECT_EQ(data.read(k.temporaryName), "another client's document");
    // calls[1] is the load after clear, so the viewer opens the new file and never the other
    // document.
    EXPECT_EQ(viewer.calls[1], "load " + data.file(numbered));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(DocumentDelivery, DocumentsOfTheSameSecondTakeNumberedNames) {
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(DeliverDocument("{" + std::to_string(i) + "}", DocumentKind::WorksheetForm1,
                                        data.str(), viewer, dialogs, AtTime(15, 7, 45))
                            .path);
    }
    // Four deliveries in one second take the plain name, the time-stamped name, then numbers 2 and
    // 3, and each file keeps its own text.
    EXPECT_EQ(paths, (std::vector<std::string>{data.file("~form1.tmp"), data.file("~form1 at 3-07-45PM.tmp"),
                                               data.file("~form1 at 3-07-45PM 2.tmp"),
                                               data.file("~form1 at 3-07-45PM 3.tmp")}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*ReadDocument(paths[i]), "{" + std::to_string(i) + "}\r\n");
}

TEST(DocumentDelivery, EveryNameTakenEndsTheDeliveryWithAMessage) {
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    int attempts = 0;
    int second = 0;
    DeliveryHooks hooks;
    hooks.clock = [&] { return TimeOfDay{13, 0, second++ % 60}; };  // a slow folder: the clock moves on
    // Every write reports file_exists, so every name is taken. The delivery must stop within 200
    // writes, preview nothing and report 70.
    hooks.writeFile = [&](const std::string&, std::string_view) -> std::error_code {
        ++attempts;
        return std::make_error_code(std::errc::file_exists);
    };
    const auto r = DeliverDocument("{x}", DocumentKind::Analysis, data.str(), viewer, dialogs, hooks);
    EXPECT_FALSE(r.written);
    EXPECT_LE(attempts, 200);
    EXPECT_TRUE(viewer.calls.empty());
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"An error occured generating the analysis. Error code: 70, 555"});
}

TEST(DocumentDelivery, UnwritableFileIsReportedAndNeverHandedToTheLauncher) {
    TempFolder data;
    // An older file holds the name and ENOSPC refuses it. No retry name is tried, since the writer
    // would have accepted one, so nothing is shown and the message carries 61.
    data.write("~form2.tmp", "an older worksheet");
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    const auto r = DeliverDocument("{new}", DocumentKind::WorksheetForm2, data.str(), viewer,
                                   dialogs, Refusing({"~form2.tmp"}, ENOSPC, nullptr));
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(r.launched);
    EXPECT_TRUE(viewer.calls.empty());
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  "An error occured generating Worksheet Form #2.  Error code: 61, 555"});
}

TEST(DocumentDelivery, MissingDataFolderIsReported) {
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    // A data folder that does not exist is reported with 76.
    DeliverDocument("{x}", DocumentKind::Analysis, data.file("no such folder"), viewer, dialogs);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"An error occured generating the analysis. Error code: 76, 555"});
}

TEST(DocumentDelivery, RefusedRetryNamesEndTheDeliveryInsteadOfLooping) {
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    std::vector<std::string> tried;
    // The clock stands still: the one retry name is refused as well.
    const auto r = DeliverDocument("{x}", DocumentKind::WorksheetForm1, data.str(), viewer,
                                   dialogs,
                                   Refusing({"~form1.tmp", "~form1 at 3-07-45PM.tmp"}, EACCES, &tried));
    // With the clock standing still only one time-stamped name exists, so after two refusals the
    // delivery stops with 70 instead of trying the same name again.
    EXPECT_FALSE(r.written);
    EXPECT_EQ(tried, (std::vector<std::string>{"~form1.tmp", "~form1 at 3-07-45PM.tmp"}));
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  "An error occured generating Worksheet Form #1.  Error code: 70, 555"});
}

TEST(DocumentDelivery, MovingClockGivesFurtherRetryNamesUpToALimit) {
    TempFolder data;
    FakeDocumentViewer viewer;
    ScriptedDialogs dialogs;
    std::vector<std::string> tried;
    int second = 0;
    DeliveryHooks hooks;
    // The clock advances one second per call, so each retry gets a new name. The cover page stops
    // after three time-stamped names and shows a single message.
    hooks.clock = [&] { return TimeOfDay{13, 0, second++}; };
    hooks.writeFile = [&](const std::string& path, std::string_view) -> std::error_code {
        tried.push_back(fs::path(path).filename().string());
        return {EACCES, std::generic_category()};
    };
    DeliverDocument("{x}", DocumentKind::CoverPage, data.str(), viewer, dialogs, hooks);
    EXPECT_EQ(tried, (std::vector<std::string>{"~Cover_Page.tmp", "~Cover_Page_at_1-00-00PM.tmp",
                                                "~Cover_Page_at_1-00-01PM.tmp",
                                                "~Cover_Page_at_1-00-02PM.tmp"}));
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// One viewer step fails per case; expectLaunch says whether the delivery falls back to the
// launcher, and expectMessage gives the one dialog expected.
struct PreviewCase {
    DocumentKind kind;
    bool clearWorks, loadWorks, showWorks;
    bool expectLaunch;
    const char* expectMessage;  // empty: none
};

class PreviewFailureTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewFailureTest, GoesToTheLauncherOrReportsTheStep) {
    const PreviewCase& c = GetParam();
    TempFolder data;
    FakeDocumentViewer viewer;
    viewer.clearWorks = c.clearWorks;
    viewer.loadWorks = c.loadWorks;
    viewer.showWorks = c.showWorks;
    ScriptedDialogs dialogs;
    const auto r = DeliverDocument("{x}", c.kind, data.str(), viewer, dialogs);
    EXPECT_FALSE(r.previewed);
    EXPECT_EQ(r.launched, c.expectLaunch);
    EXPECT_EQ(viewer.calls.back() == "launch " + r.path, c.expectLaunch);
    if (*c.expectMessage) {
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.expectMessage});
    } else {
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// A failing clear goes to the launcher without a message. Worksheet Form 1 reports a failing load
// or show as error 5 with different second numbers, while the cover page and analysis go to the
// launcher instead.
INSTANTIATE_TEST_SUITE_P(
    Steps, PreviewFailureTest,
    ::testing::Values(
        PreviewCase{DocumentKind::WorksheetForm1, false, true, true, true, ""},
        PreviewCase{DocumentKind::WorksheetForm1, true, false, true, false,
                    "An error occured generating Worksheet Form #1.  Error code: 5, 5566"},
        PreviewCase{DocumentKind::WorksheetForm1, true, true, false, false,
                    "An error occured generating Worksheet Form #1.  Error code: 5, 5567"},
        PreviewCase{DocumentKind::CoverPage, false, true, true, true, ""},
        PreviewCase{DocumentKind::CoverPage, true, false, true, true, ""},
        PreviewCase{DocumentKind::Analysis, true, true, false, true, ""}));

TEST(DocumentDelivery, ErrorNumbersOfFileFailures) {
    // Access and busy errors give 70, a directory or read-only file system 75, a missing path 76,
    // a full disk 61, and a general I/O error 57.
    const std::pair<int, int> cases[] = {{EACCES, 70}, {EPERM, 70},  {ETXTBSY, 70}, {EISDIR, 75},
                                         {EROFS, 75},  {ENOENT, 76}, {ENOSPC, 61},  {EIO, 57}};
    for (const auto& [error, number] : cases) {
        EXPECT_EQ(DeliveryErrorNumber({error, std::generic_category()}), number) << error;
    }
}

}  // namespace
}  // namespace qm
