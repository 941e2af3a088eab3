/*
 * Tests ExchangeParents on a case filled by FilledCase. Every per-parent value of each party must
 * end up as the other party's value from before, while per-column and case-wide values stay put.
 * Applying the exchange twice must restore the original case exactly.
 */
#include <gtest/gtest.h>

#include "app/main_screen/reverse_parties.h"
#include "support/parties_filled_case.h"
#include "case/exchange_parents.h"

namespace qm {
namespace {

using testing::FilledCase;

TEST(ExchangeParents, ExchangesEveryPerParentValue) {
    const CaseRecord before = FilledCase();
    CaseRecord c = before;
    ExchangeParents(c);

    // For each party, its values after the exchange must equal those of the other party before it.
    for (Party p : kParties) {
        const Party o = Other(p);
        EXPECT_EQ(c.parent(p), before.parent(o));
        EXPECT_EQ(c.overridesOf(p), before.overridesOf(o));
        EXPECT_EQ(c.creditsOf(p).additionalFederalCredit, before.creditsOf(o).additionalFederalCredit);
        EXPECT_EQ(c.creditsOf(p).additionalStateCredit, before.creditsOf(o).additionalStateCredit);
        EXPECT_EQ(c.creditsOf(p).dependentsAge17AndOlder, before.creditsOf(o).dependentsAge17AndOlder);
        EXPECT_EQ(c.affidavit.attorneyRetainerFee[Index(p)], before.affidavit.attorneyRetainerFee[Index(o)]);
        EXPECT_EQ(c.affidavit.disabilityUnemploymentInsurance[Index(p)],
                  before.affidavit.disabilityUnemploymentInsurance[Index(o)]);
        EXPECT_EQ(c.affidavit.otherDeductions[Index(p)], before.affidavit.otherDeductions[Index(o)]);

        PartyDetails expected = before.forms.party(o);
        // Form details move with the parent except the name, which stays with its party.
        expected.name = before.forms.party(p).name;
        EXPECT_EQ(c.forms.party(p), expected);
    }
}

TEST(ExchangeParents, KeepsColumnAndCaseValues) {
    const CaseRecord before = FilledCase();
    CaseRecord c = before;
    ExchangeParents(c);

    // The school district belongs to the column, not the parent, so it stays.
    for (Party p : kParties) EXPECT_EQ(c.creditsOf(p).schoolDistrict, before.creditsOf(p).schoolDistrict);
    // Names stay with their column, so the petitioner column stays NC and the same person remains
    // petitioner.
    EXPECT_EQ(c.forms.petitionerParty, "NC");  // the same person stays petitioner
    EXPECT_EQ(c.forms.representedRole, before.forms.representedRole);
    EXPECT_EQ(c.childrenForSupport, before.childrenForSupport);
    EXPECT_EQ(c.keepSpousalSupportTaxable, before.keepSpousalSupportTaxable);
    EXPECT_EQ(c.split, before.split);
    EXPECT_EQ(c.forms.qualifiedDependentChildren, before.forms.qualifiedDependentChildren);
    EXPECT_EQ(c.affidavit.InstallmentLines, before.affidavit.InstallmentLines);
    EXPECT_EQ(c.affidavit.childrenPhysicalCare, before.affidavit.childrenPhysicalCare);
}

TEST(ExchangeParents, TwiceGivesBackTheCase) {
    const CaseRecord before = FilledCase();
    CaseRecord c = before;
    ExchangeParents(c);
    // The filled case must differ once exchanged, otherwise getting it back after two exchanges
    // would prove nothing.
    EXPECT_NE(c, before);
    ExchangeParents(c);
    EXPECT_EQ(c, before);
}

}  // namespace
}  // namespace qm
