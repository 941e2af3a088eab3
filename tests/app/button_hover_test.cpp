/*
 * Checks which main-screen commands show or hide the documents and calculators pop-up lists, and
 * which captions stay bold. HoverForCommand maps a caption to a ButtonHover holding one
 * PopupChange per list, and kBackgroundHover stands for the pointer on the window background. The
 * walk test folds these changes over a Lists value with PointAt, so each step's expected state
 * depends on every step before it.
 */
#include "app/button_hover.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

// The captions of the main screen's command column, top to bottom.
const char* const kColumn[] = {"CLIENT FILES\nOpen and Save Files", "FORMS-PRINT", "Client Info", "Affidavit",
                               "Analysis", "Split", "Reverse", "Start Over", "Calculator", "Guidelines",
                               "Find", "HELP", "About", "EXIT"};

// Which pop-up lists are shown, as the pointer leaves them.
struct Lists {
    bool documents = false;
    bool calculators = false;

    bool operator==(const Lists&) const = default;
};

// Unchanged leaves the flag as it was; any other change sets it to whether the change is Show.
void Change(bool& shown, PopupChange change) {
    if (change != PopupChange::Unchanged) shown = change == PopupChange::Show;
}

// Takes lists by value and returns the updated copy, so the caller keeps the running state by
// assigning the result.
Lists PointAt(Lists lists, const ButtonHover& hover) {
    Change(lists.documents, hover.documentsList);
    Change(lists.calculators, hover.calculatorsList);
    return lists;
}

// Lets EXPECT_EQ print a failing Lists as words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Lists& lists) {
    return out << "documents " << (lists.documents ? "shown" : "hidden") << ", calculators "
               << (lists.calculators ? "shown" : "hidden");
}

TEST(ButtonHover, EachListIsShownByItsOwnCommandOnly) {
    for (const char* caption : kColumn) {
        const ButtonHover hover = HoverForCommand(caption);
        // Across the whole column, Show comes for the documents list only from FORMS-PRINT and for
        // the calculators list only from Calculator.
        EXPECT_EQ(hover.documentsList == PopupChange::Show, std::string(caption) == "FORMS-PRINT") << caption;
        EXPECT_EQ(hover.calculatorsList == PopupChange::Show, std::string(caption) == "Calculator") << caption;
    }
}

// The pointer moving over the column: a list once shown stays until a
// command that hides it or the background.
TEST(ButtonHover, ThePointerOpensAndClosesTheListsAsItMoves) {
    struct Step {
        const char* pointedAt;  // null: the window's background
        Lists after;
    };
    // Read from these pairs: Reverse, Affidavit and About leave both lists as they were. Analysis
    // hides only the calculators, Find and EXIT hide only the documents, and Client Info and
    // CLIENT FILES hide both. The final background step closes everything.
    const Step walk[] = {
        {"FORMS-PRINT", {true, false}}, {"Reverse", {true, false}},  {"Calculator", {true, true}},
        {"Affidavit", {true, true}},    {"Analysis", {true, false}}, {"Calculator", {true, true}},
        {"About", {true, true}},        {"Find", {false, true}},     {"FORMS-PRINT", {true, true}},
        {"EXIT", {false, true}},        {"FORMS-PRINT", {true, true}}, {"Client Info", {false, false}},
        {"Calculator", {false, true}},  {"FORMS-PRINT", {true, true}},
        {"CLIENT FILES\nOpen and Save Files", {false, false}},
        {"FORMS-PRINT", {true, false}}, {"Guidelines", {false, false}}, {"FORMS-PRINT", {true, false}},
        {"Split", {false, false}},      {"FORMS-PRINT", {true, false}}, {"Start Over", {false, false}},
        {"FORMS-PRINT", {true, false}}, {"HELP", {false, false}},     {"Calculator", {false, true}},
        {"FORMS-PRINT", {true, true}},  {nullptr, {false, false}},
    };
    Lists lists;
    for (const Step& step : walk) {
        // A null entry uses kBackgroundHover instead of looking up a caption.
        lists = PointAt(lists, step.pointedAt ? HoverForCommand(step.pointedAt) : kBackgroundHover);
        EXPECT_EQ(lists, step.after) << "over " << (step.pointedAt ? step.pointedAt : "the background");
    }
}

TEST(ButtonHover, ACaptionIsTheSameCommandWhateverItsLineBreaksOrSplitState) {
    const auto same = [](const ButtonHover& a, const ButtonHover& b) {
        return a.documentsList == b.documentsList && a.calculatorsList == b.calculatorsList;
    };
    EXPECT_TRUE(same(HoverForCommand("CLIENT FILES Open and Save Files"),
                     HoverForCommand("CLIENT FILES\nOpen and Save Files")));
    // The split command shows either of these two captions, and both must give the same hover.
    EXPECT_TRUE(same(HoverForCommand("UNSPLIT"), HoverForCommand("Split")));
}

TEST(ButtonHover, OtherButtonsChangeNeitherList) {
    // Captions outside the column, an empty caption and a lower-case "help" all give Unchanged for
    // both lists, while HELP hides the documents list in the walk, so caption matching is exact
    // and case-sensitive.
    for (const char* caption : {"IPERS", "Hourly and Overtime Wage Calculator", "help", ""}) {
        const ButtonHover hover = HoverForCommand(caption);
        EXPECT_EQ(hover.documentsList, PopupChange::Unchanged) << caption;
        EXPECT_EQ(hover.calculatorsList, PopupChange::Unchanged) << caption;
    }
}

TEST(ButtonHover, OnlyExitAndFormsPrintStayBold) {
    for (const char* caption : kColumn) {
        const std::string c = caption;
        EXPECT_EQ(CaptionAlwaysBold(caption), c == "EXIT" || c == "FORMS-PRINT") << caption;
    }
    // Lower-case "exit" is not bold, so the bold check also matches case exactly.
    EXPECT_FALSE(CaptionAlwaysBold("exit"));
}

}  // namespace
}  // namespace qm
