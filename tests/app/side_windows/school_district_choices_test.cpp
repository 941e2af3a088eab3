// The school district lists' entries, from the data folder's surtax list.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/side_windows/school_district_choices.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The blank line is dropped, the rest are sorted, and each line keeps its own spacing.
TEST(SchoolDistrictChoices, SortedLinesOfTheList) {
    TempFolder data;
    data.write("qmksrtx.txt", "Zwingle  3%\r\nAdel  9%\r\n\r\nMaple Valley 10%\r\n");
    EXPECT_EQ(SchoolDistrictChoices(data.str()),
              (std::vector<std::string>{"Adel  9%", "Maple Valley 10%", "Zwingle  3%"}));
}

TEST(SchoolDistrictChoices, MissingOrDamagedListGivesNothing) {
    TempFolder data;
    EXPECT_TRUE(SchoolDistrictChoices(data.str()).empty());
    // The length argument keeps the embedded NUL in the string. Control bytes anywhere make the
    // whole list give nothing.
    data.write("qmksrtx.txt", std::string("Adel  9%\r\n\0\x01\x02", 13));
    EXPECT_TRUE(SchoolDistrictChoices(data.str()).empty());
    fs::remove(data.file("qmksrtx.txt"));
    // The path existing as a folder counts as a missing list.
    fs::create_directory(data.file("qmksrtx.txt"));  // a folder in the list's place
    EXPECT_TRUE(SchoolDistrictChoices(data.str()).empty());
}

TEST(SchoolDistrictChoices, ShippedListIsOffered) {
    // The list installed with the program must yield entries.
    EXPECT_FALSE(SchoolDistrictChoices(testing::ShippedDataDir()).empty());
}

}  // namespace
}  // namespace qm
