/*
 * Derives the affidavit's money totals directly from its stored lines, reading each amount back
 * from its fixed columns; nothing is cached, so each call rescans every list.
 */
#include "case/affidavit_totals.h"

#include "case/affidavit_lines.h"
#include "text/amount_text.h"
#include "case/party.h"

namespace qm {
namespace {

double SumOfNetValues(const LineList& list) {
    double sum = 0;
    for (const std::string& line : list.lines) sum += AssetNetValue(line);
    return sum;
}

}  // namespace

double AssetNetValue(std::string_view assetLine) {
    const AssetLineFields fields = readAssetLine(assetLine);
    return SignedLeadingNumber(fields.marketValue) - SignedLeadingNumber(fields.encumbrance);
}

double TotalAssets(const AffidavitRecord& affidavit) {
    double total = 0;
    for (std::size_t i = 0; i < kAssetCategoryCount; ++i) {
        // Other debts are left out here and subtracted through NetWorth instead.
        if (static_cast<AssetCategory>(i) == AssetCategory::otherDebts) continue;
        total += SumOfNetValues(affidavit.AssetLines[i]);
    }
    // Retainer fees count as assets for both parties, read from the text fields by Party index.
    for (Party p : kParties) total += SignedLeadingNumber(affidavit.attorneyRetainerFee[Index(p)]);
    return total;
}

double TotalOtherDebts(const AffidavitRecord& affidavit) {
    // Example: a debt line with market value 0 and encumbrance 2000 nets -2000, so this returns
    // 2000 and NetWorth falls by 2000.
    return -SumOfNetValues(AssetLines(affidavit, AssetCategory::otherDebts));
}

double NetWorth(const AffidavitRecord& affidavit) {
    return TotalAssets(affidavit) - TotalOtherDebts(affidavit);
}

double TotalMonthlyExpenses(const AffidavitRecord& affidavit) {
    double total = 0;
    for (const LineList& list : affidavit.ExpenseLines) {
        for (const std::string& line : list.lines) {
            total += SignedLeadingNumber(readExpenseLine(line).amount);
        }
    }
    return total;
}

double TotalBalanceDue(const AffidavitRecord& affidavit) {
    double total = 0;
    for (const std::string& line : affidavit.InstallmentLines.lines) {
        total += SignedLeadingNumber(readInstallmentLine(line).balanceDue);
    }
    return total;
}

}  // namespace qm
