/*
 * Builds and parses the affidavit's fixed-column list lines and replaces whole lists in an
 * AffidavitRecord. The compose functions pad every field to a set width so the read functions can
 * cut the same fields back out at fixed columns; the widths here and the column numbers in the
 * readers must change together. Ownership travels as a one-letter code looked up in one table both
 * ways.
 */
#include "case/affidavit_lines.h"

#include <array>
#include <utility>

#include "text/fixed_columns.h"
#include "text/number_masks.h"

namespace qm {
namespace {

// Widths add up to the line lengths in the header: asset 30+2+1+2+11+1+11 = 58, expense 30+9 = 39,
// installment 30+2+10+2+10 = 54.
constexpr std::size_t kDescriptionWidth = 30;
constexpr std::size_t kAssetValueWidth = 11;
constexpr std::size_t kExpenseAmountWidth = 9;
constexpr std::size_t kInstallmentAmountWidth = 10;

struct Ownership {
    const char* choice;
    const char* code;
};
// Searched in both directions by exact, case-sensitive text; each choice and each code appears
// once.
constexpr std::array<Ownership, 5> kOwnerships = {{{"Joint", "J"},
                                                   {"Husband", "H"},
                                                   {"Wife", "W"},
                                                   {"With Child", "C"},
                                                   {"With 3rd Party", "T"}}};

std::string Description(std::string_view text) {
    return PadRight(TrimSpaces(text), kDescriptionWidth);
}

}  // namespace

std::string OwnershipCodeOf(std::string_view choice) {
    for (const auto& o : kOwnerships) {
        if (choice == o.choice) return o.code;
    }
    return {};
}

std::string OwnershipChoiceOf(std::string_view code) {
    for (const auto& o : kOwnerships) {
        if (code == o.code) return o.choice;
    }
    return {};
}

std::string composeAssetLine(std::string_view description, std::string_view ownershipChoice,
                             std::string_view marketValue, std::string_view encumbrance) {
    std::string code = OwnershipCodeOf(ownershipChoice);
    // An unknown choice still takes one column, so the values stay at columns 36 and 48 where
    // readAssetLine looks for them.
    if (code.empty()) code = " ";
    return Description(description) + "  " + code + "  " +
           PadLeft(TrimSpaces(marketValue), kAssetValueWidth) + " " +
           PadLeft(TrimSpaces(encumbrance), kAssetValueWidth);
}

std::string composeExpenseLine(std::string_view description, std::string_view amount) {
    // Trimmed after formatting so the width of 9 is measured on the number alone; 0.00 becomes
    // five spaces and 0.00.
    const std::string formatted = TrimSpaces(FormatText(amount, Mask::Plain));
    return Description(description) + PadLeft(formatted, kExpenseAmountWidth);
}

std::string composeInstallmentLine(std::string_view description, std::string_view monthlyPayment,
                                   std::string_view balanceDue) {
    return Description(description) + "  " +
           PadLeft(TrimSpaces(monthlyPayment), kInstallmentAmountWidth) + "  " +
           PadLeft(TrimSpaces(balanceDue), kInstallmentAmountWidth);
}

AssetLineFields readAssetLine(std::string_view line) {
    // Columns follow the compose layout counted from 1: description 1 to 30, two spaces, code at
    // 33, two spaces, value at 36 for 11, a space, encumbrance from 48.
    return {TrimSpaces(ColumnText(line, 1, 30)), TrimSpaces(ColumnText(line, 33, 1)),
            TrimSpaces(ColumnText(line, 36, 11)), TrimSpaces(ColumnsFrom(line, 48))};
}

ExpenseLineFields readExpenseLine(std::string_view line) {
    return {TrimSpaces(ColumnText(line, 1, 30)), TrimSpaces(ColumnsFrom(line, 31))};
}

InstallmentLineFields readInstallmentLine(std::string_view line) {
    // Monthly payment sits at 33 after the description and two spaces; the balance starts at 45
    // after its 10 columns and two more spaces.
    return {TrimSpaces(ColumnText(line, 1, 30)), TrimSpaces(ColumnText(line, 33, 10)),
            TrimSpaces(ColumnsFrom(line, 45))};
}

LineList& AssetLines(AffidavitRecord& affidavit, AssetCategory category) {
    // std::array::at throws std::out_of_range for a category value outside the array.
    return affidavit.AssetLines.at(static_cast<std::size_t>(category));
}
const LineList& AssetLines(const AffidavitRecord& affidavit, AssetCategory category) {
    return affidavit.AssetLines.at(static_cast<std::size_t>(category));
}
LineList& ExpenseLines(AffidavitRecord& affidavit, ExpenseCategory category) {
    return affidavit.ExpenseLines.at(static_cast<std::size_t>(category));
}
const LineList& ExpenseLines(const AffidavitRecord& affidavit, ExpenseCategory category) {
    return affidavit.ExpenseLines.at(static_cast<std::size_t>(category));
}

void SetAssetLines(AffidavitRecord& affidavit, AssetCategory category,
                   std::vector<std::string> lines) {
    // Sorting here keeps asset and expense lists alphabetical whatever order the screen supplied;
    // the true flag marks the list as held even when it is empty.
    SortIgnoringCase(lines);
    AssetLines(affidavit, category) = LineList{std::move(lines), true};
}

void SetExpenseLines(AffidavitRecord& affidavit, ExpenseCategory category,
                     std::vector<std::string> lines) {
    SortIgnoringCase(lines);
    ExpenseLines(affidavit, category) = LineList{std::move(lines), true};
}

void SetInstallmentLines(AffidavitRecord& affidavit, std::vector<std::string> lines) {
    affidavit.InstallmentLines = LineList{std::move(lines), true};
}

}  // namespace qm
