/*
 * Tests the forms-information commands without any window: the role drop-downs, party names filled
 * from the main screen, and the qualified dependent child list, with each message it shows through
 * ScriptedDialogs.
 */
#include "app/forms_info/forms_info_commands.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace qm {
namespace {

using testing::ScriptedDialogs;

// Drop-down 2 is the noncustodial parent's role and 3 the custodial parent's. Choosing one
// parent's role gives the other parent the opposite role, and petitionerParty becomes "NC" or "C"
// for whoever is Petitioner. For example, with drop-down 2 and Respondent chosen, the custodial
// parent shows Petitioner and the petitioner is "C".
TEST(FormsInfoRoles, AParentsChoiceSetsTheOtherParentAndThePetitioner) {
    const struct {
        int dropDown;
        const char* chosen;
        const char* otherShows;
        const char* petitionerParty;
    } cases[] = {
        {2, "Petitioner", "Respondent", "NC"},
        {2, "Respondent", "Petitioner", "C"},
        {3, "Petitioner", "Respondent", "C"},
        {3, "Respondent", "Petitioner", "NC"},
    };
    // Each case starts from default forms, with the represented role set to Respondent, and checks
    // that this role survives the change.
    for (const auto& c : cases) {
        FormsInfo forms;
        RolesShown shown = RolesToShow(forms);
        shown.represented = "Respondent";
        (c.dropDown == 2 ? shown.noncustodial : shown.custodial) = c.chosen;
        const RolesShown after = ApplyRolesDropDown(forms, shown, c.dropDown);
        EXPECT_EQ(c.dropDown == 2 ? after.custodial : after.noncustodial, c.otherShows);
        EXPECT_EQ(forms.petitionerParty, c.petitionerParty);
        EXPECT_EQ(forms.representedRole, "Respondent");
    }
}

// With the petitioner and the represented role both empty, the custodial parent is shown as
// Petitioner and the represented role as Petitioner.
TEST(FormsInfoRoles, AnEmptyPetitionerShowsTheCustodialParentAsPetitioner) {
    FormsInfo forms;
    forms.petitionerParty = "";
    forms.representedRole = "";
    const RolesShown shown = RolesToShow(forms);
    EXPECT_EQ(shown.represented, "Petitioner");
    EXPECT_EQ(shown.noncustodial, "Respondent");
    EXPECT_EQ(shown.custodial, "Petitioner");
}

// Only an empty forms name is filled from the main-screen name; a name already entered, with its
// middle initial, is kept.
TEST(FormsInfoNames, EmptyNamesComeFromTheMainScreen) {
    CaseRecord c;
    c.parent(Party::NC).name = "Dan Hartley";
    c.parent(Party::C).name = "Eve Hartley";
    c.forms.party(Party::C).name = "Eve M. Hartley";
    FillPartyNamesFromParents(c);
    EXPECT_EQ(c.forms.party(Party::NC).name, "Dan Hartley");
    EXPECT_EQ(c.forms.party(Party::C).name, "Eve M. Hartley");
}

// A child entry with a name, a birth date and four fixed answers, Yes/No/No/Yes, which the stored
// line shows as "Y N N Y".
QualifiedDependentChild Child(std::string name, std::string date) {
    return {std::move(name), std::move(date), "Yes", "No", "No", "Yes"};
}

// A missing name, a missing or cut-off date, and a one-digit year are each refused with their own
// message. A year of 45 is added but warned about, while 03 and 70 are added silently.
TEST(FormsInfoChildren, AddChildMessages) {
    const struct {
        const char* name;
        const char* date;
        AddChildResult result;
        std::vector<std::string> messages;
    } cases[] = {
        {"", "03/15/98", AddChildResult::Incomplete, {"Please enter a name"}},
        {"Ann", "", AddChildResult::Incomplete, {"Please enter a birth date in the format mm/dd/yy"}},
        {"Ann", "03/15/", AddChildResult::Incomplete, {"Please enter a birth date in the format mm/dd/yy"}},
        {"Ann", "03/15/8", AddChildResult::Incomplete,
         {"Please finish the year of birth\n\n(example: 03/15/98 or 03/15/08)"}},
        {"Ann", "01/01/45", AddChildResult::Added, {"That is a very old child!"}},
        {"Ann", "01/01/03", AddChildResult::Added, {}},
        {"Ann", "01/01/70", AddChildResult::Added, {}},
    };
    for (const auto& c : cases) {
        FormsInfo forms;
        ScriptedDialogs dialogs;
        EXPECT_EQ(AddChildFromEntry(forms, Child(c.name, c.date), dialogs), c.result) << c.date;
        EXPECT_EQ(dialogs.messages(), c.messages) << c.date;
        // The list grows only on Added.
        EXPECT_EQ(forms.qualifiedDependentChildren.size(), c.result == AddChildResult::Added ? 1u : 0u);
    }
}

// The stored line pads the name to 23 characters ("Ann" plus 20 spaces), then a space, the date
// and the flags. An identical entry is refused as a duplicate with a message, and the list stays
// at one line.
TEST(FormsInfoChildren, TheSameChildTwiceIsRefused) {
    FormsInfo forms;
    ScriptedDialogs dialogs;
    ASSERT_EQ(AddChildFromEntry(forms, Child("Ann", "03/15/98"), dialogs), AddChildResult::Added);
    EXPECT_EQ(forms.qualifiedDependentChildren[0], "Ann" + std::string(20, ' ') + " 03/15/98 Y N N Y");
    EXPECT_EQ(AddChildFromEntry(forms, Child("Ann", "03/15/98"), dialogs), AddChildResult::Duplicate);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"This information already exists"});
    EXPECT_EQ(forms.qualifiedDependentChildren.size(), 1u);
}

// Index -1 means nothing is highlighted: on an empty list the message is "nothing to delete", on a
// filled one "Highlight a line". Neither asks a question. The next No keeps the line and the Yes
// removes index 0, leaving Bob.
TEST(FormsInfoChildren, RemoveAsksAndRemovesTheHighlightedLine) {
    FormsInfo forms;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(RemoveChildAsked(forms, -1, dialogs));
    AddChildFromEntry(forms, Child("Ann", "03/15/98"), dialogs);
    AddChildFromEntry(forms, Child("Bob", "04/16/99"), dialogs);
    EXPECT_FALSE(RemoveChildAsked(forms, -1, dialogs));
    dialogs.yesNoAnswers = {false, true};
    EXPECT_FALSE(RemoveChildAsked(forms, 0, dialogs));
    EXPECT_TRUE(RemoveChildAsked(forms, 0, dialogs));
    ASSERT_EQ(forms.qualifiedDependentChildren.size(), 1u);
    EXPECT_EQ(forms.qualifiedDependentChildren[0].substr(0, 3), "Bob");
    // Four dialogs: the two messages, then two Remove questions. shown[2] is the first question
    // and quotes the whole stored line.
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[0].text, "There is nothing to delete");
    EXPECT_EQ(dialogs.shown[1].text, "Highlight a line to delete");
    EXPECT_EQ(dialogs.shown[2].kind, "yesno");
    EXPECT_EQ(dialogs.shown[2].title, "Remove");
    EXPECT_EQ(dialogs.shown[2].text, "Remove Ann" + std::string(20, ' ') + " 03/15/98 Y N N Y?");
}

// Clearing the entry sets "born during marriage" to No, while a freshly opened entry starts it at
// Yes.
TEST(FormsInfoChildren, TheEntryClearsToNoButOpensWithBornDuringMarriage) {
    EXPECT_EQ(ClearedChildEntry().bornDuringMarriage, "No");
    EXPECT_EQ(InitialChildEntry().bornDuringMarriage, "Yes");
    EXPECT_EQ(InitialChildEntry().paternityAffidavit, "No");
}

}  // namespace
}  // namespace qm
