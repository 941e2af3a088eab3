/*
 * Cuts the fixed-column fields out of affidavit lines. Asset values keep their spaces. An expense
 * amount is the number held in the line's last ten characters.
 */
#include "documents/affidavit_figures.h"

#include "text/amount_text.h"
#include "text/fixed_columns.h"

namespace qm {

AssetLineColumns ReadAssetLine(std::string_view line) {
    AssetLineColumns c;
    c.description = TrimSpaces(ColumnText(line, 1, 32));
    c.ownership = ColumnText(line, 33, 1);
    c.marketValue = ColumnText(line, 36, 11);
    c.encumbrance = ColumnText(line, 47, 12);
    // The net value is computed from the raw field texts, so "Unknown" or a blank field counts as
    // whatever SignedLeadingNumber makes of it.
    c.netValue = SignedLeadingNumber(c.marketValue) - SignedLeadingNumber(c.encumbrance);
    return c;
}

double ExpenseLineAmount(std::string_view line) {
    return SignedLeadingNumber(LastCharacters(line, 10));
}

}  // namespace qm
