// The guidelines summary and the manual shipped in the data folder: plain
// RTF that our viewer and any word processor read, with the notices a user
// must not miss.
#include <gtest/gtest.h>

#include "text/data_folder.h"
#include "support/rtf_checks.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

std::string Shipped(std::string_view name) {
    return ReadFileBytes(JoinDataPath(testing::ShippedDataDir(), name)).value_or("");
}

TEST(ShippedDocuments, AreSimpleWindowsRtf) {
    for (std::string_view name : {"guidelines.rtf", "manual.rtf"}) {
        SCOPED_TRACE(std::string(name));
        const std::string rtf = Shipped(name);
        ASSERT_FALSE(rtf.empty());
        EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
        EXPECT_TRUE(testing::BracesBalanced(rtf));
        EXPECT_TRUE(rtf.ends_with("}\r\n"));
        EXPECT_LT(rtf.size(), 60u * 1024u);
        // Seven-bit text: other characters are written as \'xx escapes.
        for (unsigned char c : rtf) ASSERT_LT(c, 0x80);
    }
}

TEST(ShippedDocuments, SayWhatTheyAreNot) {
    const std::string guidelines = Shipped("guidelines.rtf");
    EXPECT_TRUE(testing::Contains(guidelines.substr(0, 600),
                                  "NOT THE OFFICIAL TEXT OF THE IOWA CHILD SUPPORT GUIDELINES"));
    EXPECT_TRUE(testing::Contains(guidelines, "SAMPLES"));
    const std::string manual = Shipped("manual.rtf");
    EXPECT_TRUE(testing::Contains(manual.substr(0, 1200), "SAMPLES"));
    for (std::string_view subject :
         {"Program Overrides", "Additional Tax Credits", "Wage Calculator", "IPERS",
          "file panel", "Information For Forms and Documents", "Lawyer list",
          "Affidavit screen", "Worksheet Form #1", "Worksheet Form #2", "Cover Page",
          "Financial Affidavit", "Analysis", "preview window", "Finance Calculator",
          "Alphabetical Content List", "About", "data folder", "quillmark-cli"}) {
        EXPECT_TRUE(testing::Contains(manual, subject));
    }
    EXPECT_TRUE(testing::Contains(manual, "The password does not encrypt the file"));
}

}  // namespace
}  // namespace qm
