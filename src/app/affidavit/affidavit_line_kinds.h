// The three kinds of affidavit list line as the list panels edit them:
// where each kind's entry fields and lines live in the record, how a line
// is composed from the fields and read back into them, and the panel's
// command captions and messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/affidavit_record.h"

namespace qm {

inline constexpr const char* kAssetDescriptionMissing = "Please enter an asset description in the above boxes.";
inline constexpr const char* kExpenseDescriptionMissing = "Please enter a description to add";
inline constexpr const char* kExpenseNothingSelected = "Please select an item to delete by clicking on that item";
inline constexpr const char* kInstallmentDescriptionMissing =
    "Please enter an installment description and amounts in the above boxes.";

// The installment list is one list, not one per category.
struct SingleList {
    bool operator==(const SingleList&) const = default;
};

// One kind of line. The functions say where the kind's entry fields and
// lines live in the record and how a line is composed and read back.
template <typename EntryType, typename CategoryType>
struct LineKind {
    using Entry = EntryType;
    using Category = CategoryType;

    // The panel's commands.
    const char* addCaption;
    const char* replaceCaption;
    const char* clearCaption;
    const char* deleteCaption;
    // What Add says without a description, and Delete without a selected
    // line (null: Delete then does nothing).
    const char* descriptionMissing;
    const char* nothingSelected;

    Entry AffidavitRecord::*entryOf;
    std::string (*title)(Category category);
    // The lines the panel lists, and storing the list it leaves.
    std::vector<std::string> (*listed)(const AffidavitRecord& affidavit, Category category);
    void (*store)(AffidavitRecord& affidavit, Category category, std::vector<std::string> lines);
    std::string (*compose)(const Entry& entry);
    std::string (*descriptionOf)(std::string_view line);
    // A typed description names the line: the values it fills in.
    void (*takeValuesOf)(std::string_view line, Entry& entry);
    // A clicked line fills every field.
    Entry (*entryFromLine)(std::string_view line);
    // A line the panel offers without the user having entered it (null: the
    // kind offers none). A typed description that names such a line and one
    // of the user's takes the user's: replacing the offered one would keep
    // both and count the amount twice.
    bool (*offeredOnly)(Category category, std::string_view line);
};

using AssetLineKind = LineKind<AssetEntry, AssetCategory>;
using ExpenseLineKind = LineKind<ExpenseEntry, ExpenseCategory>;
using InstallmentLineKind = LineKind<InstallmentEntry, SingleList>;

// Assets: one list per category, kept in alphabetical order. A typed
// description takes the line's values and ownership, so replacing the line
// keeps what the user did not retype (the default "Joint" would silently
// change hands); a clicked line shows its values as numbers.
extern const AssetLineKind kAssetLines;
// Expenses: one list per category, showing the category's suggested items
// until it is edited, all in alphabetical order (equal lines keep the
// suggestion first); the first change stores everything the panel shows,
// suggestions included, and marks the category edited. A suggestion is
// offered only: typing its description takes a stored line of that name.
extern const ExpenseLineKind kExpenseLines;
// Installments: one list in the order of entry.
extern const InstallmentLineKind kInstallmentLines;

// "Tips" clears the edited mark of every expense category (the suggestions
// come back), "No Tips" sets it (they go away).
void MarkAllExpenseCategoriesEdited(AffidavitRecord& affidavit, bool edited);

}  // namespace qm
