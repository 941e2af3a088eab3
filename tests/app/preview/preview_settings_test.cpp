// The preview's remembered font, zoom and printer, and the zoom steps.
#include "files/preview_settings.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qm {
namespace {

using testing::TempFolder;

// Zooming in adds 10 below 100 and 20 from 100 up, and a step past 400 leaves the value as it is
// (390 stays 390). Zooming out subtracts 20 above 100 and 10 down to 21 (21 gives 11). At 20 or
// below it does not change the value.
TEST(PreviewSettingsTest, ZoomSteps) {
    struct Step { int from, in, out; };
    const Step steps[] = {{90, 100, 80},  {100, 110, 90}, {110, 130, 90}, {120, 140, 100},
                          {30, 40, 20},   {20, 30, 20},   {10, 20, 10},   {380, 400, 360},
                          {390, 390, 370}, {400, 400, 380}, {21, 31, 11}};
    for (const Step& step : steps) {
        EXPECT_EQ(ZoomedIn(step.from), step.in) << step.from;
        EXPECT_EQ(ZoomedOut(step.from), step.out) << step.from;
    }
}

// The file holds the font name and then the zoom, each ended by CR LF, and reading gives back the
// same pair.
TEST(PreviewSettingsTest, ViewingFontFileIsTwoCrLfLinesAndReadsBack) {
    TempFolder data;
    ASSERT_TRUE(WriteViewingSettings(data.str(), "Courier New", 130));
    EXPECT_EQ(data.read(kViewingFontFile), "Courier New\r\n130\r\n");
    EXPECT_EQ(ReadViewingSettings(data.str()), (ViewingSettings{"Courier New", 130}));
}

TEST(PreviewSettingsTest, EmptyOrMissingFileRemembersNothing) {
    TempFolder data;
    EXPECT_FALSE(ReadViewingSettings(data.str()));
    ASSERT_TRUE(WriteViewingSettings(data.str(), "Arial", 90));
    // Forgetting empties the file instead of removing it, and an empty file reads as nothing, just
    // as a missing one does.
    ASSERT_TRUE(ForgetViewingSettings(data.str()));
    EXPECT_EQ(data.read(kViewingFontFile), "");
    EXPECT_FALSE(ReadViewingSettings(data.str()));
}

TEST(PreviewSettingsTest, DamagedZoomLines) {
    TempFolder data;
    struct Case { const char* content; ViewingSettings expected; };
    // A zoom line that is not a number, is missing, or does not fit an int keeps the font and
    // drops only the zoom. Numbers out of range are clamped to the ends. Bare LF endings and
    // spaces around the number are accepted, and an empty font line still yields the zoom.
    const Case cases[] = {
        {"Arial\r\nlarge\r\n", {"Arial", std::nullopt}},
        {"Arial\r\n", {"Arial", std::nullopt}},
        {"Arial\r\n100000000000000\r\n", {"Arial", std::nullopt}},
        {"Arial\r\n5000\r\n", {"Arial", kLargestZoom}},
        {"Arial\r\n-3\r\n", {"Arial", kSmallestZoom}},
        {"Times New Roman\n 80 \n", {"Times New Roman", 80}},
        {"\r\n120\r\n", {"", 120}},
    };
    for (const Case& c : cases) {
        data.write(kViewingFontFile, c.content);
        EXPECT_EQ(ReadViewingSettings(data.str()), c.expected) << c.content;
    }
}

TEST(PreviewSettingsTest, PrinterFile) {
    TempFolder data;
    EXPECT_FALSE(ReadRememberedPrinter(data.str()));
    // The name is held as UTF-8 but stored as Latin-1, so é becomes the single byte 0xE9 followed
    // by CR LF; reading converts it back, and an empty file gives no printer.
    ASSERT_TRUE(WriteRememberedPrinter(data.str(), "Office Laser \xC3\xA9tage 2"));
    EXPECT_EQ(data.read(kPrinterFile), "Office Laser \xE9tage 2\r\n");
    EXPECT_EQ(ReadRememberedPrinter(data.str()), "Office Laser \xC3\xA9tage 2");
    data.write(kPrinterFile, "");
    EXPECT_FALSE(ReadRememberedPrinter(data.str()));
}

}  // namespace
}  // namespace qm

#include "app/preview/preview_messages.h"

namespace qm {
namespace {

TEST(PreviewMessagesTest, ProposedPdfNames) {
    // The leading "~" and the extension give way to ".pdf". With nothing left, as for "~.tmp", the
    // name becomes "document.pdf". WithPdfExtension adds ".pdf" only when the path lacks it.
    EXPECT_EQ(ProposedPdfName("~form1.tmp"), "form1.pdf");
    EXPECT_EQ(ProposedPdfName("~form1 at 3-07-45PM.tmp"), "form1 at 3-07-45PM.pdf");
    EXPECT_EQ(ProposedPdfName("questionaire.rtf"), "questionaire.pdf");
    EXPECT_EQ(ProposedPdfName("~.tmp"), "document.pdf");
    EXPECT_EQ(WithPdfExtension("/home/a/Hartley worksheet"), "/home/a/Hartley worksheet.pdf");
    EXPECT_EQ(WithPdfExtension("/home/a/form.pdf"), "/home/a/form.pdf");
}

}  // namespace
}  // namespace qm
