/*
 * Checks that the per-kind lookups find an asset, expense or installment line by description.
 * Letter case, including accented capitals, does not matter, and surrounding spaces are trimmed.
 */
#include "app/affidavit_line_matching.h"

#include <gtest/gtest.h>

#include "case/affidavit_lines.h"

namespace qm {
namespace {

TEST(AffidavitLineMatching, DescriptionsMatchIgnoringCaseAndSurroundingSpaces) {
    const std::vector<std::string> assets = {composeAssetLine("Boat", "Joint", "", ""),
                                             composeAssetLine("Élan Skis", "Wife", "", ""),
                                             composeAssetLine("pickup", "Husband", "", "")};
    struct Case {
        const char* typed;
        int found;
    };
    for (const Case& c : {Case{"boat", 0}, Case{"  BOAT  ", 0}, Case{"élan skis", 1}, Case{"ÉLAN SKIS", 1},
                          Case{"Pickup", 2}, Case{"pick up", -1}, Case{"", -1}, Case{"   ", -1}}) {
        EXPECT_EQ(FindAssetLine(assets, c.typed), c.found) << c.typed;
    }
    // A leading or trailing space in the typed text is trimmed before comparing.
    EXPECT_EQ(FindExpenseLine({composeExpenseLine("Lawn Care", "0")}, " lawn care"), 0);
    EXPECT_EQ(FindInstallmentLine({composeInstallmentLine("Visa", "", "")}, "VISA "), 0);
}

}  // namespace
}  // namespace qm
