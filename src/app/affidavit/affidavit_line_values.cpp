/*
 * Turns the raw value columns of a list line into entry-field text by formatting the number read
 * from the field with the plain mask.
 */
#include "app/affidavit/affidavit_line_values.h"

#include "app/guards/amount_entry.h"
#include "text/amount_text.h"
#include "text/fixed_columns.h"
#include "text/number_masks.h"

namespace qm {

std::string AssetValueShown(std::string_view field) {
    // The comparison is made on the trimmed field, so a padded column still shows a bare
    // "Unknown".
    if (TrimSpaces(field) == kUnknownValue) return kUnknownValue;
    return FormatNumber(SignedLeadingNumber(field), Mask::Plain);
}

std::string InstallmentAmountShown(std::string_view field) {
    return FormatNumber(SignedLeadingNumber(field), Mask::Plain);
}

}  // namespace qm
