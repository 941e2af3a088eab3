// The figures the affidavit document and the missing information report read
// out of the affidavit's fixed-column lines.
#pragma once

#include <string>
#include <string_view>

#include "case/affidavit_record.h"
#include "case/affidavit_totals.h"

namespace qm {

// An asset or debt line as the document prints it: the value fields are
// kept with their spaces so that "Unknown" or a blank field prints as held.
struct AssetLineColumns {
    std::string description;   // columns 1-32, trimmed
    std::string ownership;     // column 33
    std::string marketValue;   // columns 36-46
    std::string encumbrance;   // columns 47-58
    double netValue = 0;       // number(market value) - number(encumbrance)
};
AssetLineColumns ReadAssetLine(std::string_view line);

// The monthly amount of an expense line: the number in its last ten
// characters, which also holds a ten-character amount.
double ExpenseLineAmount(std::string_view line);

}  // namespace qm
