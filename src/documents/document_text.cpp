/*
 * Formats amounts through the shared number masks and builds the exhibit note from the forms.
 */
#include "documents/document_text.h"

#include "text/number_masks.h"

namespace qm {

std::string Dollar(double value) { return FormatNumber(value, Mask::Dollar); }

std::string Grouped(double value) { return FormatNumber(value, Mask::Grouped); }

std::string Less(double value) { return Subtracted(value, Mask::Grouped); }

// Example: 520 a month gives 520 × 12 / 52 = 120 a week.
double WeeklyAmount(double monthly) { return monthly * 12 / 52; }

std::string ExhibitNote(const FormsInfo& forms) {
    const std::string role = DocumentRepresentedRole(forms);
    // No note without an exhibit number, or when the represented role is neither petitioner nor
    // respondent.
    if (forms.exhibitNumber.empty() || (role != "Petitioner" && role != "Respondent")) return {};
    return role + "'s Exhibit " + forms.exhibitNumber;
}

}  // namespace qm
