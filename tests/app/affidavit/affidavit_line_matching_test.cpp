/*
 * Checks that FindLine, given a list kind's description reader, finds a line by description. The
 * lookup ignores letter case, including accented capitals, and trims surrounding spaces.
 */
#include "app/affidavit/affidavit_line_matching.h"

#include <gtest/gtest.h>

#include "app/affidavit/affidavit_line_kinds.h"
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
        EXPECT_EQ(FindLine(assets, c.typed, kAssetLines.descriptionOf), c.found) << c.typed;
    }
    // The same lookup works for the expense and installment line kinds, each through its own
    // description reader.
    EXPECT_EQ(FindLine({composeExpenseLine("Lawn Care", "0")}, " lawn care", kExpenseLines.descriptionOf), 0);
    EXPECT_EQ(FindLine({composeInstallmentLine("Visa", "", "")}, "VISA ", kInstallmentLines.descriptionOf), 0);
}

}  // namespace
}  // namespace qm
