/*
 * Fills in the three line-kind tables the affidavit list panels edit through, binding each kind's
 * entry fields, list reading and storing, and line composing and reading to the record and the
 * fixed-column line helpers. Expenses differ most: their listing merges a category's suggested
 * items until the category is marked edited, storing sets that mark, and a suggestion is treated
 * as offered-only. Assets and installments mostly pass their record helpers through in the table's
 * signatures.
 */
#include "app/affidavit/affidavit_line_kinds.h"

#include <algorithm>

#include "app/affidavit/affidavit_line_values.h"
#include "case/affidavit_categories.h"
#include "case/affidavit_lines.h"
#include "text/fixed_columns.h"

namespace qm {
namespace {

std::size_t Index(ExpenseCategory category) { return static_cast<std::size_t>(category); }

// Both amounts are copied as read. Ownership is taken only when its code gives a non-empty choice,
// so an unknown or blank code keeps what the entry already holds.
void TakeAssetValues(std::string_view line, AssetEntry& entry) {
    const AssetLineFields fields = readAssetLine(line);
    entry.marketValue = fields.marketValue;
    entry.encumbrance = fields.encumbrance;
    if (std::string choice = OwnershipChoiceOf(fields.ownershipCode); !choice.empty()) entry.ownership = std::move(choice);
}

// Unlike TakeAssetValues, both amounts go through AssetValueShown, and the ownership choice is
// taken even when it is empty.
AssetEntry AssetEntryFromLine(std::string_view line) {
    const AssetLineFields fields = readAssetLine(line);
    return {fields.description, OwnershipChoiceOf(fields.ownershipCode), AssetValueShown(fields.marketValue),
            AssetValueShown(fields.encumbrance)};
}

// Suggestions go in before the stored lines, so a stable sort keeps a suggestion ahead of an equal
// stored line. Once the category is edited, only stored lines are listed.
std::vector<std::string> ListedExpenses(const AffidavitRecord& affidavit, ExpenseCategory category) {
    std::vector<std::string> listed;
    if (!affidavit.expenseCategoryEdited[Index(category)]) listed = SuggestedExpenseLines(category);
    const std::vector<std::string>& stored = ExpenseLines(affidavit, category).lines;
    listed.insert(listed.end(), stored.begin(), stored.end());
    SortIgnoringCase(listed);
    return listed;
}

// The mark is set before storing, so ListedExpenses stops adding suggestions to this category from
// now on.
void StoreExpenses(AffidavitRecord& affidavit, ExpenseCategory category, std::vector<std::string> lines) {
    affidavit.expenseCategoryEdited[Index(category)] = true;
    SetExpenseLines(affidavit, category, std::move(lines));
}

// A suggested item as offered, or a stored copy of it (at 0.00).
bool IsSuggestedExpenseLine(ExpenseCategory category, std::string_view line) {
    // Builds the suggestion list afresh on every call and compares whole lines exactly, case
    // included.
    const std::vector<std::string> suggested = SuggestedExpenseLines(category);
    return std::find(suggested.begin(), suggested.end(), line) != suggested.end();
}

// Only the amount is taken; the description stays as the user typed it.
void TakeExpenseValues(std::string_view line, ExpenseEntry& entry) { entry.amount = readExpenseLine(line).amount; }

void TakeInstallmentValues(std::string_view line, InstallmentEntry& entry) {
    const InstallmentLineFields fields = readInstallmentLine(line);
    entry.monthlyPayment = InstallmentAmountShown(fields.monthlyPayment);
    entry.balanceDue = InstallmentAmountShown(fields.balanceDue);
}

// A clicked line of a kind whose typed description takes the same values.
template <typename Entry, std::string (*descriptionOf)(std::string_view), void (*takeValues)(std::string_view, Entry&)>
Entry DescriptionAndValues(std::string_view line) {
    // The entry is value-initialized, so any field takeValues leaves alone starts zero or empty.
    // The description is set first, and takeValues then fills in only the values.
    Entry entry{};
    entry.description = descriptionOf(line);
    takeValues(line, entry);
    return entry;
}

std::string ExpenseDescription(std::string_view line) { return readExpenseLine(line).description; }
std::string InstallmentDescription(std::string_view line) { return readInstallmentLine(line).description; }

}  // namespace

const AssetLineKind kAssetLines{
    .addCaption = "Add",
    .replaceCaption = "Replace",
    .clearCaption = "Clear",
    .deleteCaption = "Delete",
    .descriptionMissing = kAssetDescriptionMissing,
    .nothingSelected = nullptr,
    .entryOf = &AffidavitRecord::assetEntry,
    .title = [](AssetCategory category) { return std::string(AssetCategoryCaption(category)); },
    .listed = [](const AffidavitRecord& a, AssetCategory category) { return AssetLines(a, category).lines; },
    .store = SetAssetLines,
    .compose = [](const AssetEntry& e) { return composeAssetLine(e.description, e.ownership, e.marketValue, e.encumbrance); },
    .descriptionOf = [](std::string_view line) { return readAssetLine(line).description; },
    .takeValuesOf = TakeAssetValues,
    .entryFromLine = AssetEntryFromLine,
    .offeredOnly = nullptr,
};

// The only kind with a Delete message and an offered-only check. Listing and storing go through
// ListedExpenses and StoreExpenses, which keeps the edited mark in step.
const ExpenseLineKind kExpenseLines{
    .addCaption = "Add Item",
    .replaceCaption = "Replace Item",
    .clearCaption = "Clear Entry",
    .deleteCaption = "Delete Item",
    .descriptionMissing = kExpenseDescriptionMissing,
    .nothingSelected = kExpenseNothingSelected,
    .entryOf = &AffidavitRecord::expenseEntry,
    .title = [](ExpenseCategory category) { return std::string(ExpenseCategoryCaption(category)); },
    .listed = ListedExpenses,
    .store = StoreExpenses,
    .compose = [](const ExpenseEntry& e) { return composeExpenseLine(e.description, e.amount); },
    .descriptionOf = ExpenseDescription,
    .takeValuesOf = TakeExpenseValues,
    .entryFromLine = DescriptionAndValues<ExpenseEntry, ExpenseDescription, TakeExpenseValues>,
    .offeredOnly = IsSuggestedExpenseLine,
};

// Every function here ignores SingleList: the title is fixed and the lines come from the record's
// one list.
const InstallmentLineKind kInstallmentLines{
    .addCaption = "Add",
    .replaceCaption = "Replace",
    .clearCaption = "Clear",
    .deleteCaption = "Delete",
    .descriptionMissing = kInstallmentDescriptionMissing,
    .nothingSelected = nullptr,
    .entryOf = &AffidavitRecord::installmentEntry,
    .title = [](SingleList) { return std::string("Installments and Other Debts"); },
    .listed = [](const AffidavitRecord& a, SingleList) { return a.InstallmentLines.lines; },
    .store = [](AffidavitRecord& a, SingleList, std::vector<std::string> lines) { SetInstallmentLines(a, std::move(lines)); },
    .compose = [](const InstallmentEntry& e) { return composeInstallmentLine(e.description, e.monthlyPayment, e.balanceDue); },
    .descriptionOf = InstallmentDescription,
    .takeValuesOf = TakeInstallmentValues,
    .entryFromLine = DescriptionAndValues<InstallmentEntry, InstallmentDescription, TakeInstallmentValues>,
    .offeredOnly = nullptr,
};

// Only the marks change and stored lines stay. Clearing the marks therefore lists the suggestions
// beside any stored copies of them.
void MarkAllExpenseCategoriesEdited(AffidavitRecord& affidavit, bool edited) {
    affidavit.expenseCategoryEdited.fill(edited);
}

}  // namespace qm
