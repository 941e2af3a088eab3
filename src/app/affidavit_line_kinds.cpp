/*
 * Binds each of the three line kinds to its part of the record and to the shared line readers and
 * composers, so the list editor template can treat them alike. Assets and expenses keep one list
 * per category; installments keep a single list and ignore the category. Only expenses merge
 * suggested lines into what is listed. Storing an expense list marks its category edited, which
 * stops the suggestions from being merged again. Because the editor stores everything it listed,
 * suggestions already on screen remain as stored lines.
 */
#include "app/affidavit_line_kinds.h"

#include "app/affidavit_line_values.h"
#include "case/affidavit_categories.h"
#include "case/affidavit_lines.h"
#include "case/fixed_columns.h"

namespace qm {

std::string AssetLineKind::Title(Category category) { return AssetCategoryCaption(category); }

std::vector<std::string> AssetLineKind::Listed(const AffidavitRecord& affidavit, Category category) {
    return assetLines(affidavit, category).lines;
}

void AssetLineKind::Store(AffidavitRecord& affidavit, Category category, std::vector<std::string> lines) {
    setAssetLines(affidavit, category, std::move(lines));
}

std::string AssetLineKind::Compose(const Entry& e) {
    return composeAssetLine(e.description, e.ownership, e.marketValue, e.encumbrance);
}

std::string AssetLineKind::DescriptionOf(std::string_view line) { return readAssetLine(line).description; }

void AssetLineKind::TakeValuesOf(std::string_view line, Entry& entry) {
    const AssetLineFields fields = readAssetLine(line);
    entry.marketValue = fields.marketValue;
    entry.encumbrance = fields.encumbrance;
    // Ownership is overwritten only when the line's code maps to a choice; an unknown code leaves
    // whatever ownership the entry already holds.
    if (std::string choice = OwnershipChoiceOf(fields.ownershipCode); !choice.empty()) entry.ownership = std::move(choice);
}

AssetEntry AssetLineKind::EntryFromLine(std::string_view line) {
    const AssetLineFields fields = readAssetLine(line);
    return {fields.description, OwnershipChoiceOf(fields.ownershipCode), AssetValueShown(fields.marketValue),
            AssetValueShown(fields.encumbrance)};
}

std::string ExpenseLineKind::Title(Category category) { return ExpenseCategoryCaption(category); }

std::vector<std::string> ExpenseLineKind::Listed(const AffidavitRecord& affidavit, Category category) {
    std::vector<std::string> listed;
    // Until the category is edited, its suggested lines come first and the stored ones follow,
    // then the whole list is sorted ignoring case. For example, suggestions {"Rent"} with stored
    // {"food"} list as "food", "Rent".
    if (!affidavit.expenseCategoryEdited[static_cast<std::size_t>(category)]) listed = SuggestedExpenseLines(category);
    const std::vector<std::string>& stored = expenseLines(affidavit, category).lines;
    listed.insert(listed.end(), stored.begin(), stored.end());
    SortIgnoringCase(listed);
    return listed;
}

void ExpenseLineKind::Store(AffidavitRecord& affidavit, Category category, std::vector<std::string> lines) {
    // The mark is set on every store, a delete included, so the next Listed shows stored lines
    // only; the lines the editor passes here were built from Listed and already carry any
    // suggestions it showed.
    affidavit.expenseCategoryEdited[static_cast<std::size_t>(category)] = true;
    setExpenseLines(affidavit, category, std::move(lines));
}

std::string ExpenseLineKind::Compose(const Entry& e) { return composeExpenseLine(e.description, e.amount); }

std::string ExpenseLineKind::DescriptionOf(std::string_view line) { return readExpenseLine(line).description; }

void ExpenseLineKind::TakeValuesOf(std::string_view line, Entry& entry) { entry.amount = readExpenseLine(line).amount; }

ExpenseEntry ExpenseLineKind::EntryFromLine(std::string_view line) {
    ExpenseLineFields fields = readExpenseLine(line);
    return {std::move(fields.description), std::move(fields.amount)};
}

std::string InstallmentLineKind::Title(Category) { return "Installments and Other Debts"; }

std::vector<std::string> InstallmentLineKind::Listed(const AffidavitRecord& affidavit, Category) {
    return affidavit.installmentLines.lines;
}

void InstallmentLineKind::Store(AffidavitRecord& affidavit, Category, std::vector<std::string> lines) {
    setInstallmentLines(affidavit, std::move(lines));
}

std::string InstallmentLineKind::Compose(const Entry& e) {
    return composeInstallmentLine(e.description, e.monthlyPayment, e.balanceDue);
}

std::string InstallmentLineKind::DescriptionOf(std::string_view line) { return readInstallmentLine(line).description; }

void InstallmentLineKind::TakeValuesOf(std::string_view line, Entry& entry) {
    const InstallmentLineFields fields = readInstallmentLine(line);
    entry.monthlyPayment = InstallmentAmountShown(fields.monthlyPayment);
    entry.balanceDue = InstallmentAmountShown(fields.balanceDue);
}

InstallmentEntry InstallmentLineKind::EntryFromLine(std::string_view line) {
    // Amounts come through TakeValuesOf, so a clicked line and a typed matching description fill
    // the same shown amounts.
    InstallmentEntry entry{readInstallmentLine(line).description, {}, {}};
    TakeValuesOf(line, entry);
    return entry;
}

void MarkAllExpenseCategoriesEdited(AffidavitRecord& affidavit, bool edited) {
    // False makes Listed merge each category's suggestions with its stored lines again; true shows
    // only stored lines.
    affidavit.expenseCategoryEdited.fill(edited);
}

}  // namespace qm
