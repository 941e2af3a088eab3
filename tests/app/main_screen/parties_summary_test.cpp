/*
 * Tests ComposePartiesSummary and ShowPartiesSummary. The first builds the text naming each parent
 * with a role and the parent being represented. When the petitioner party or represented role is
 * empty, it writes defaults back into the record. The second shows that text as one untitled
 * message.
 */
#include "app/main_screen/parties_summary.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace qm {
namespace {

TEST(PartiesSummary, NamesRolesAndTheRepresentedParent) {
    CaseRecord c;
    c.parent(Party::NC).name = "Dale Hartley";
    c.parent(Party::C).name = "Anne Hartley";
    // The custodial parent is the petitioner, so the noncustodial parent is the respondent, and
    // representing the respondent names the noncustodial parent.
    c.forms.petitionerParty = "C";
    c.forms.representedRole = "Respondent";
    EXPECT_EQ(ComposePartiesSummary(c),
              "Noncustodial Parent:   Dale Hartley  (Respondent)\n\n"
              "Custodial Parent:          Anne Hartley  (Petitioner)\n\n"
              "You represent:              Dale Hartley  (Respondent)");
}

TEST(PartiesSummary, EmptyValuesGetTheirDefaults) {
    CaseRecord c;
    c.forms.petitionerParty.clear();
    c.forms.representedRole.clear();
    // Composing also writes "C" and "Petitioner" back into the record, and a parent with no name
    // shows its role in parentheses.
    const std::string text = ComposePartiesSummary(c);
    EXPECT_EQ(c.forms.petitionerParty, "C");
    EXPECT_EQ(c.forms.representedRole, "Petitioner");
    EXPECT_NE(text.find("You represent:              (Custodial Parent)  (Petitioner)"),
              std::string::npos);
}

TEST(PartiesSummary, SplitCustodyCountsEachPartysChildren) {
    CaseRecord c;
    c.forms.petitionerParty = "NC";
    c.split.splitMode = 2;
    c.split.childrenWithNoncustodialParent = "1";
    c.split.childrenWithCustodialParent = "3";
    const std::string text = ComposePartiesSummary(c);
    // Split mode 2 adds a section where "1" gives "child" and "3" gives "children". With the
    // noncustodial parent as petitioner, the petitioner's count is the noncustodial parent's.
    EXPECT_NE(text.find("\n\nSplit Custody\nPetitioner has 1 child, Respondent has 3 children"),
              std::string::npos)
        << text;
}

TEST(PartiesSummary, ShownWithoutATitle) {
    CaseRecord c;
    testing::ScriptedDialogs dialogs;
    ShowPartiesSummary(c, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_EQ(dialogs.shown[0].title, "");
}

}  // namespace
}  // namespace qm
