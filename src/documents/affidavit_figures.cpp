#include "documents/affidavit_figures.h"

#include "case/amount_text.h"
#include "documents/fixed_columns.h"

namespace qm {

AssetLineColumns ReadAssetLine(std::string_view line) {
    AssetLineColumns c;
    c.description = TrimSpaces(ColumnText(line, 1, 32));
    c.ownership = ColumnText(line, 33, 1);
    c.marketValue = ColumnText(line, 36, 11);
    c.encumbrance = ColumnText(line, 47, 12);
    c.netValue = SignedLeadingNumber(c.marketValue) - SignedLeadingNumber(c.encumbrance);
    return c;
}

double ExpenseLineAmount(std::string_view line) {
    return SignedLeadingNumber(LastCharacters(line, 10));
}

double TotalAssets(const AffidavitRecord& affidavit) {
    double total = 0;
    for (std::size_t i = 0; i < kAssetCategoryCount; ++i) {
        if (static_cast<AssetCategory>(i) == AssetCategory::otherDebts) continue;
        for (const std::string& line : affidavit.assetLines[i].lines) total += ReadAssetLine(line).netValue;
    }
    for (const std::string& fee : affidavit.attorneyRetainerFee) total += SignedLeadingNumber(fee);
    return total;
}

double TotalMonthlyExpenses(const AffidavitRecord& affidavit) {
    double total = 0;
    for (const LineList& list : affidavit.expenseLines) {
        for (const std::string& line : list.lines) total += ExpenseLineAmount(line);
    }
    return total;
}

}  // namespace qm
