#include "app/button_hover.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr PopupChange S = PopupChange::Show;
constexpr PopupChange H = PopupChange::Hide;
constexpr PopupChange K = PopupChange::Unchanged;

struct HoverCase {
    const char* caption;
    PopupChange documents;
    PopupChange calculators;
};

TEST(ButtonHoverTest, EveryCommandShowsHidesOrKeepsTheListsAsItsRowSays) {
    const HoverCase cases[] = {
        {"FORMS-PRINT", S, K}, {"Calculator", K, S}, {"Find", H, K},        {"EXIT", H, K},
        {"Guidelines", H, K},  {"Split", H, K},      {"UNSPLIT", H, K},     {"Start Over", H, K},
        {"HELP", H, K},        {"Analysis", K, H},   {"Client Info", H, H}, {"Reverse", K, K},
        {"Affidavit", K, K},   {"About", K, K},
        // The two-line caption of the file panel's button.
        {"CLIENT FILES\nOpen and Save Files", H, H},
    };
    for (const HoverCase& c : cases) {
        const ButtonHover hover = HoverForCommand(c.caption);
        EXPECT_EQ(hover.documentsList, c.documents) << c.caption;
        EXPECT_EQ(hover.calculatorsList, c.calculators) << c.caption;
    }
}

TEST(ButtonHoverTest, OnlyExitAndFormsPrintStayBold) {
    EXPECT_TRUE(CaptionAlwaysBold("EXIT"));
    EXPECT_TRUE(CaptionAlwaysBold("FORMS-PRINT"));
    EXPECT_FALSE(CaptionAlwaysBold("Find"));
    EXPECT_FALSE(CaptionAlwaysBold("exit"));
}

TEST(ButtonHoverTest, BackgroundHidesBothLists) {
    EXPECT_EQ(kBackgroundHover.documentsList, H);
    EXPECT_EQ(kBackgroundHover.calculatorsList, H);
}

}  // namespace
}  // namespace qm
