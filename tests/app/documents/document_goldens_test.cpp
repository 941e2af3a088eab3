// Every composed document of the two example cases, byte for byte against
// tests/documents/golden/<case>-<kind>.rtf (the text as composed; delivery
// adds the file's last CR LF). A change to a document's bytes
// must be deliberate: to accept one, run this test with
// QM_UPDATE_GOLDEN=1, which rewrites the files, and review their diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/file_panel/client_file_open.h"
#include "app/documents/document_production.h"
#include "app/session/session.h"
#include "text/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

struct NamedKind {
    const char* name;
    DocumentKind kind;
};

constexpr NamedKind kKinds[] = {
    {"form1", DocumentKind::WorksheetForm1},  {"form2", DocumentKind::WorksheetForm2},
    {"cover", DocumentKind::CoverPage},       {"affidavit", DocumentKind::FinancialAffidavit},
    {"analysis", DocumentKind::Analysis},
};

std::string SourcePath(const std::string& relative) { return std::string(QM_TEST_SOURCE_DIR) + "/" + relative; }

PreparedDocument Prepare(const std::string& exampleCase, DocumentKind kind, testing::ScriptedDialogs& dialogs) {
    testing::DataFolderCopy data;
    Session session;
    session.dataPath = data.str();
    const OpenOutcome opened = OpenClientFileAt(session, dialogs, SourcePath("examples/" + exampleCase + ".qmk"));
    EXPECT_EQ(opened.status, OpenStatus::Opened);
    return PrepareDocument(kind, session, dialogs);
}

class DocumentGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(DocumentGolden, EveryDocumentMatchesItsGoldenFile) {
    const std::string exampleCase = GetParam();
    const bool update = std::getenv("QM_UPDATE_GOLDEN") != nullptr;
    for (const NamedKind& k : kKinds) {
        const std::string golden = SourcePath("tests/documents/golden/" + exampleCase + "-" + k.name + ".rtf");
        SCOPED_TRACE(golden);
        testing::ScriptedDialogs dialogs;
        const PreparedDocument prepared = Prepare(exampleCase, k.kind, dialogs);
        if (!prepared.composed) {
            // Only Form 2 refuses, and only split custody.
            EXPECT_EQ(k.kind, DocumentKind::WorksheetForm2);
            EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"This form cannot be used for Split Custody."});
            EXPECT_FALSE(ReadFileBytes(golden).has_value());
            continue;
        }
        if (update) {
            std::ofstream(golden, std::ios::binary) << prepared.text;
            continue;
        }
        const std::optional<std::string> expected = ReadFileBytes(golden);
        ASSERT_TRUE(expected.has_value());
        // EXPECT_TRUE, not EXPECT_EQ: a failure should not print two whole documents.
        EXPECT_TRUE(prepared.text == *expected) << "differs; diff the output of QM_UPDATE_GOLDEN=1";
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleCases, DocumentGolden,
                         ::testing::Values("hartley-two-children", "okafor-split-custody"));

}  // namespace
}  // namespace qm
