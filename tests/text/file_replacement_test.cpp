#include "text/file_replacement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::TempFolder;

// Two programs sharing the data folder may save the lawyer list at the same
// moment: each write must succeed and leave one whole version, never a mix.
TEST(FileReplacement, TwoWritersAtOnceEachSucceedAndLeaveOneWholeVersion) {
    TempFolder folder;
    const std::string path = folder.file("QMKLAWY.TXT");
    const std::string first = JoinCrLfLines(std::vector<std::string>(200, "Ruth A. Lindqvist"));
    const std::string second = JoinCrLfLines(std::vector<std::string>(300, "Samuel Okafor"));
    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    for (const std::string* bytes : {&first, &second}) {
        writers.emplace_back([&, bytes] {
            for (int i = 0; i < 100; ++i) failures += WriteFileReplacing(path, *bytes) ? 0 : 1;
        });
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures, 0);
    const std::string left = folder.read("QMKLAWY.TXT");
    EXPECT_TRUE(left == first || left == second);
}

TEST(FileReplacement, LineBreaksInsideAValueBecomeSpaces) {
    EXPECT_EQ(JoinCrLfLines({"Suite 210\nDes Moines", "IA"}), "Suite 210 Des Moines\r\nIA\r\n");
}

}  // namespace
}  // namespace qm
