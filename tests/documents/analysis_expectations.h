// What the Analysis must leave behind: the case's tax dependent counts and
// the child tax credits the passes write, the results and the display, all
// as they were before it ran.
#pragma once

#include <gtest/gtest.h>

#include "app/session/session.h"

namespace qm::testing {

inline void ExpectSessionAsBefore(const Session& before, const Session& after) {
    for (const Party p : kParties) {
        EXPECT_EQ(after.caseRecord.parent(p).taxDependentChildren,
                  before.caseRecord.parent(p).taxDependentChildren);
        const DescribedAmount& credit = after.caseRecord.creditsOf(p).additionalFederalCredit;
        EXPECT_EQ(credit.amount, before.caseRecord.creditsOf(p).additionalFederalCredit.amount);
        EXPECT_EQ(credit.description,
                  before.caseRecord.creditsOf(p).additionalFederalCredit.description);
    }
    EXPECT_TRUE(after.results == before.results);
    EXPECT_EQ(after.display.supportAmountText, before.display.supportAmountText);
}

}  // namespace qm::testing
