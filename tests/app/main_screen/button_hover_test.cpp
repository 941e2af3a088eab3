/*
 * Checks HoverForCommand, which maps a button caption to a ButtonHover saying whether hovering
 * shows, hides or leaves the documents list and the calculators list. It also checks
 * kBackgroundHover for hovering empty space and CaptionAlwaysBold for captions drawn bold all the
 * time. A line break in a caption counts like a space, the split and unsplit captions count as one
 * command, and unknown captions change neither list.
 */
#include "app/main_screen/button_hover.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

// One caption with the change expected for each list.
struct Row {
    const char* caption;
    PopupChange documents;
    PopupChange calculators;
};

// Short names keep each table row to one line.
constexpr PopupChange kShow = PopupChange::Show;
constexpr PopupChange kHide = PopupChange::Hide;
constexpr PopupChange kKeep = PopupChange::Unchanged;

// What the user sees on a few buttons: each list opens from its own command,
// Analysis puts the calculators away, the file and client commands clear
// both, and a command beside the lists leaves them as they are.
TEST(ButtonHover, SpotChecksOfTheColumn) {
    const Row rows[] = {
        {"FORMS-PRINT", kShow, kKeep}, {"Calculator", kKeep, kShow}, {"Analysis", kKeep, kHide},
        {"Client Info", kHide, kHide}, {"Find", kHide, kKeep},       {"Reverse", kKeep, kKeep},
    };
    for (const Row& row : rows) {
        const ButtonHover hover = HoverForCommand(row.caption);
        EXPECT_EQ(hover.documentsList, row.documents) << row.caption;
        EXPECT_EQ(hover.calculatorsList, row.calculators) << row.caption;
    }
}

TEST(ButtonHover, ACaptionIsTheSameCommandWhateverItsLineBreaksOrSplitState) {
    const auto same = [](const ButtonHover& a, const ButtonHover& b) {
        return a.documentsList == b.documentsList && a.calculatorsList == b.calculatorsList;
    };
    const ButtonHover files = HoverForCommand("CLIENT FILES\nOpen and Save Files");
    EXPECT_EQ(files.documentsList, kHide);
    // same compares only the two list changes, so both caption forms must agree on each.
    EXPECT_TRUE(same(HoverForCommand("CLIENT FILES Open and Save Files"), files));
    EXPECT_TRUE(same(HoverForCommand("UNSPLIT"), HoverForCommand("Split")));
}

TEST(ButtonHover, OtherButtonsChangeNeitherList) {
    // The lower-case "forms-print" and the empty caption fall to Unchanged like any unknown
    // caption, so caption matching here is case-sensitive.
    for (const char* caption : {"IPERS", "Hourly and Overtime Wage Calculator", "help", "forms-print", ""}) {
        const ButtonHover hover = HoverForCommand(caption);
        EXPECT_EQ(hover.documentsList, kKeep) << caption;
        EXPECT_EQ(hover.calculatorsList, kKeep) << caption;
    }
}

TEST(ButtonHover, TheBackgroundHidesBothLists) {
    EXPECT_EQ(kBackgroundHover.documentsList, kHide);
    EXPECT_EQ(kBackgroundHover.calculatorsList, kHide);
}

TEST(ButtonHover, OnlyExitAndFormsPrintStayBold) {
    for (const char* caption : {"EXIT", "FORMS-PRINT"}) EXPECT_TRUE(CaptionAlwaysBold(caption)) << caption;
    // Case matters: "exit" and "Forms-Print" are not bold, though their capital forms are.
    for (const char* caption : {"Calculator", "HELP", "exit", "Forms-Print", ""}) {
        EXPECT_FALSE(CaptionAlwaysBold(caption)) << caption;
    }
}

}  // namespace
}  // namespace qm
