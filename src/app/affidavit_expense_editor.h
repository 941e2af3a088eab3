// The expense panel's entry workflow for one category. The panel shows the
// category's suggested items (until the category is edited) and its stored
// lines; the first add, replace or delete stores everything the panel shows,
// suggestions included, and marks the category edited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/affidavit_record.h"
#include "case/dialogs.h"

namespace qm {

inline constexpr const char* kExpenseDescriptionMissing = "Please enter a description to add";
inline constexpr const char* kExpenseNothingSelected = "Please select an item to delete by clicking on that item";

class ExpenseLineEditor {
public:
    explicit ExpenseLineEditor(AffidavitRecord& affidavit) : affidavit_(affidavit) {}

    // Choosing the category's section: the panel's lines are rebuilt and the
    // entry fields emptied.
    void Open(ExpenseCategory category);

    ExpenseCategory category() const { return category_; }
    // What the panel lists, in alphabetical order ignoring case.
    const std::vector<std::string>& lines() const { return shown_; }
    const ExpenseEntry& entry() const { return affidavit_.expenseEntry; }
    int selectedLine() const { return selected_; }
    bool replacing() const { return selected_ >= 0; }
    bool deleteVisible() const { return selected_ >= 0; }
    bool clearVisible() const;
    std::string commitCaption() const { return replacing() ? "Replace Item" : "Add Item"; }

    void DescriptionTyped(std::string_view text);
    // Leaving the description removes its surrounding spaces.
    void DescriptionLeft();
    void AmountTyped(std::string_view text) { affidavit_.expenseEntry.amount = text; }
    void LineClicked(int index);

    bool AddOrReplace(Dialogs& dialogs);
    // False (with the message) when no line is selected.
    bool Delete(Dialogs& dialogs);
    void Clear();

private:
    void EmptyFields();
    void Store(std::vector<std::string> lines);

    AffidavitRecord& affidavit_;
    ExpenseCategory category_ = ExpenseCategory::household;
    std::vector<std::string> shown_;
    int selected_ = -1;
};

// "Tips" clears the edited mark of every category (the suggestions come
// back), "No Tips" sets it (they go away).
void MarkAllExpenseCategoriesEdited(AffidavitRecord& affidavit, bool edited);

}  // namespace qm
