/*
 * Edits one expense category's list, showing suggested items alongside the stored lines until the
 * category is first changed. Open builds the shown list, and typing, clicking and committing all
 * index into that list. Store writes the list back, marks the category edited and reloads what is
 * shown from the record. Because the first change stores the suggestions and sets the mark, a
 * later Open finds them among the stored lines instead of adding them again.
 */
#include "app/affidavit_expense_editor.h"

#include "app/affidavit_line_matching.h"
#include "case/affidavit_categories.h"
#include "case/affidavit_lines.h"
#include "case/fixed_columns.h"

namespace qm {
namespace {

// Converts a category to its position in the record's per-category edited flags.
std::size_t Index(ExpenseCategory category) { return static_cast<std::size_t>(category); }

}  // namespace

void ExpenseLineEditor::Open(ExpenseCategory category) {
    category_ = category;
    shown_.clear();
    // Suggestions are added only for an unedited category; once a category is edited, its stored
    // lines already hold any suggestions that were kept.
    if (!affidavit_.expenseCategoryEdited[Index(category)]) shown_ = SuggestedExpenseLines(category);
    const auto& stored = expenseLines(affidavit_, category).lines;
    shown_.insert(shown_.end(), stored.begin(), stored.end());
    // The list keeps alphabetical order; equal lines keep the suggestion first.
    SortIgnoringCase(shown_);
    EmptyFields();
}

bool ExpenseLineEditor::clearVisible() const { return !TrimSpaces(entry().description).empty(); }

void ExpenseLineEditor::DescriptionTyped(std::string_view text) {
    affidavit_.expenseEntry.description = text;
    selected_ = FindExpenseLine(shown_, text);
    // Only the amount is copied from the matched line; the description stays as typed.
    if (selected_ >= 0) affidavit_.expenseEntry.amount = readExpenseLine(shown_[static_cast<std::size_t>(selected_)]).amount;
}

void ExpenseLineEditor::DescriptionLeft() {
    affidavit_.expenseEntry.description = TrimSpaces(affidavit_.expenseEntry.description);
}

void ExpenseLineEditor::LineClicked(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    selected_ = index;
    const ExpenseLineFields fields = readExpenseLine(shown_[static_cast<std::size_t>(index)]);
    affidavit_.expenseEntry = ExpenseEntry{fields.description, fields.amount};
}

bool ExpenseLineEditor::AddOrReplace(Dialogs& dialogs) {
    const ExpenseEntry& e = affidavit_.expenseEntry;
    if (TrimSpaces(e.description).empty()) {
        dialogs.ShowMessage(kExpenseDescriptionMissing);
        return false;
    }
    // The update starts from the shown list, so on the first change the suggestions are stored
    // together with the new line.
    std::vector<std::string> updated = shown_;
    std::string line = composeExpenseLine(e.description, e.amount);
    if (replacing()) {
        updated[static_cast<std::size_t>(selected_)] = std::move(line);
    } else {
        updated.push_back(std::move(line));
    }
    EmptyFields();
    Store(std::move(updated));
    return true;
}

bool ExpenseLineEditor::Delete(Dialogs& dialogs) {
    if (selected_ < 0) {
        dialogs.ShowMessage(kExpenseNothingSelected);
        return false;
    }
    std::vector<std::string> updated = shown_;
    updated.erase(updated.begin() + selected_);
    EmptyFields();
    Store(std::move(updated));
    return true;
}

void ExpenseLineEditor::Clear() { EmptyFields(); }

void ExpenseLineEditor::EmptyFields() {
    affidavit_.expenseEntry = ExpenseEntry{};
    selected_ = -1;
}

void ExpenseLineEditor::Store(std::vector<std::string> lines) {
    affidavit_.expenseCategoryEdited[Index(category_)] = true;
    setExpenseLines(affidavit_, category_, std::move(lines));
    // The shown lines are reloaded from the record so that selection positions match what was
    // stored.
    shown_ = expenseLines(affidavit_, category_).lines;
}

void MarkAllExpenseCategoriesEdited(AffidavitRecord& affidavit, bool edited) {
    // Sets the mark for every category at once, whichever one is open.
    affidavit.expenseCategoryEdited.fill(edited);
}

}  // namespace qm
