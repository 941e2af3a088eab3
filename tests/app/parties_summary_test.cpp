/*
 * Checks the parties summary. ShowPartiesSummary shows one untitled dialog whose text
 * PartiesSummaryText builds from the parents' names, the petitioner party and the represented
 * role. While building the text, an empty petitioner party or role is written back into the case
 * as "C" or "Petitioner". An empty name shows the parent's title in parentheses. With split mode
 * 2, a split custody paragraph counts each role's children.
 */
#include "app/parties_summary.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace qm {
namespace {

CaseRecord Hartleys(const char* petitionerParty, const char* representedRole) {
    CaseRecord c;
    c.parent(Party::NC).name = "Dan Hartley";
    c.parent(Party::C).name = "Eve Hartley";
    c.forms.petitionerParty = petitionerParty;
    c.forms.representedRole = representedRole;
    return c;
}

TEST(PartiesSummary, NamesEachParentWithTheRoleAndWhomTheUserRepresents) {
    // With "NC" as petitioner, Dan is the Petitioner and Eve the Respondent, so representing the
    // Respondent names Eve.
    CaseRecord c = Hartleys("NC", "Respondent");
    testing::ScriptedDialogs dialogs;
    ShowPartiesSummary(c, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "");
    EXPECT_EQ(dialogs.shown[0].text,
              "Noncustodial Parent:   Dan Hartley  (Petitioner)\n\n"
              "Custodial Parent:          Eve Hartley  (Respondent)\n\n"
              "You represent:              Eve Hartley  (Respondent)");
}

TEST(PartiesSummary, EmptyValuesTakeTheDefaultsAndEmptyNamesTheParentsTitle) {
    // With petitioner "C", the noncustodial Dan becomes the Respondent, and the represented
    // Petitioner is the nameless custodial parent.
    CaseRecord c = Hartleys("", "");
    c.parent(Party::C).name.clear();
    const std::string text = PartiesSummaryText(c);
    EXPECT_EQ(c.forms.petitionerParty, "C");
    EXPECT_EQ(c.forms.representedRole, "Petitioner");
    EXPECT_NE(text.find("Noncustodial Parent:   Dan Hartley  (Respondent)"), std::string::npos);
    EXPECT_NE(text.find("You represent:              (Custodial Parent)  (Petitioner)"), std::string::npos);
}

TEST(PartiesSummary, SplitCustodyCountsTheChildrenOfEachRole) {
    // Petitioner is the custodial parent here, so its "1" gives the singular "child" and the
    // noncustodial "2" gives "children".
    CaseRecord c = Hartleys("C", "Petitioner");
    c.split.splitMode = 2;
    c.split.childrenWithCustodialParent = "1";
    c.split.childrenWithNoncustodialParent = "2";
    EXPECT_NE(PartiesSummaryText(c).find("\n\nSplit Custody\nPetitioner has 1 child, Respondent has 2 children"),
              std::string::npos);
}

}  // namespace
}  // namespace qm
