// The affidavit's fixed-column list lines: composing them from the entry
// fields, reading the fields back, and replacing a category's list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/affidavit_record.h"

namespace qm {

inline constexpr std::size_t kAssetLineLength = 58;
inline constexpr std::size_t kExpenseLineLength = 39;
inline constexpr std::size_t kInstallmentLineLength = 54;

// Ownership choice of the screen to its one-letter code: "Joint" -> "J",
// "Husband" -> "H", "Wife" -> "W", "With Child" -> "C",
// "With 3rd Party" -> "T"; any other text gives "".
std::string OwnershipCodeOf(std::string_view choice);
// The reverse; "" for an unknown code.
std::string OwnershipChoiceOf(std::string_view code);

// Description filled to 30, two spaces, ownership code (a space when
// unknown), two spaces, market value right-aligned in 11, a space,
// encumbrance right-aligned in 11. Longer texts are not cut.
std::string composeAssetLine(std::string_view description, std::string_view ownershipChoice,
                             std::string_view marketValue, std::string_view encumbrance);

// Description filled to 30, then the amount as "###0.00" (a non-numeric
// text as it is) right-aligned in 9.
std::string composeExpenseLine(std::string_view description, std::string_view amount);

// Description filled to 30, two spaces, monthly payment right-aligned in 10,
// two spaces, balance due right-aligned in 10.
std::string composeInstallmentLine(std::string_view description, std::string_view monthlyPayment,
                                   std::string_view balanceDue);

struct AssetLineFields {
    std::string description;
    std::string ownershipCode;  // "J", "H", "W", "C", "T" or ""
    std::string marketValue;
    std::string encumbrance;
};

struct ExpenseLineFields {
    std::string description;
    std::string amount;
};

struct InstallmentLineFields {
    std::string description;
    std::string monthlyPayment;
    std::string balanceDue;
};

// The fields of a line, trimmed. The last value of a line is read up to the
// line's end, so an amount wider than its column comes back whole.
AssetLineFields readAssetLine(std::string_view line);
ExpenseLineFields readExpenseLine(std::string_view line);
InstallmentLineFields readInstallmentLine(std::string_view line);

// The list becomes exactly the given lines (asset and expense lists in
// alphabetical order ignoring case; installments in the given order) and
// counts as held.
void SetAssetLines(AffidavitRecord& affidavit, AssetCategory category,
                   std::vector<std::string> lines);
void SetExpenseLines(AffidavitRecord& affidavit, ExpenseCategory category,
                     std::vector<std::string> lines);
void SetInstallmentLines(AffidavitRecord& affidavit, std::vector<std::string> lines);

LineList& AssetLines(AffidavitRecord& affidavit, AssetCategory category);
const LineList& AssetLines(const AffidavitRecord& affidavit, AssetCategory category);
LineList& ExpenseLines(AffidavitRecord& affidavit, ExpenseCategory category);
const LineList& ExpenseLines(const AffidavitRecord& affidavit, ExpenseCategory category);

}  // namespace qm
