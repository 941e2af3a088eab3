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

// Assets: one list per category, kept in alphabetical order.
struct AssetLineKind {
    using Entry = AssetEntry;
    using Category = AssetCategory;
    static constexpr const char* kAddCaption = "Add";
    static constexpr const char* kReplaceCaption = "Replace";
    static constexpr const char* kClearCaption = "Clear";
    static constexpr const char* kDeleteCaption = "Delete";
    static constexpr const char* kDescriptionMissing = kAssetDescriptionMissing;
    static constexpr const char* kNothingSelected = nullptr;  // Delete without a line does nothing

    static Entry& EntryOf(AffidavitRecord& affidavit) { return affidavit.assetEntry; }
    static std::string Title(Category category);
    static std::vector<std::string> Listed(const AffidavitRecord& affidavit, Category category);
    static void Store(AffidavitRecord& affidavit, Category category, std::vector<std::string> lines);
    static std::string Compose(const Entry& entry);
    static std::string DescriptionOf(std::string_view line);
    // A typed description names the line: the values it fills in. Replacing
    // the line keeps what the user did not retype: its values and its
    // ownership (the default "Joint" would silently change hands).
    static void TakeValuesOf(std::string_view line, Entry& entry);
    // A clicked line fills every field.
    static Entry EntryFromLine(std::string_view line);
};

// Expenses: one list per category, showing the category's suggested items
// until it is edited; the first change stores everything the panel shows,
// suggestions included, and marks the category edited.
struct ExpenseLineKind {
    using Entry = ExpenseEntry;
    using Category = ExpenseCategory;
    static constexpr const char* kAddCaption = "Add Item";
    static constexpr const char* kReplaceCaption = "Replace Item";
    static constexpr const char* kClearCaption = "Clear Entry";
    static constexpr const char* kDeleteCaption = "Delete Item";
    static constexpr const char* kDescriptionMissing = kExpenseDescriptionMissing;
    static constexpr const char* kNothingSelected = kExpenseNothingSelected;

    static Entry& EntryOf(AffidavitRecord& affidavit) { return affidavit.expenseEntry; }
    static std::string Title(Category category);
    // In alphabetical order ignoring case; equal lines keep the suggestion first.
    static std::vector<std::string> Listed(const AffidavitRecord& affidavit, Category category);
    static void Store(AffidavitRecord& affidavit, Category category, std::vector<std::string> lines);
    static std::string Compose(const Entry& entry);
    static std::string DescriptionOf(std::string_view line);
    static void TakeValuesOf(std::string_view line, Entry& entry);
    static Entry EntryFromLine(std::string_view line);
};

// Installments: one list in the order of entry.
struct InstallmentLineKind {
    using Entry = InstallmentEntry;
    using Category = SingleList;
    static constexpr const char* kAddCaption = "Add";
    static constexpr const char* kReplaceCaption = "Replace";
    static constexpr const char* kClearCaption = "Clear";
    static constexpr const char* kDeleteCaption = "Delete";
    static constexpr const char* kDescriptionMissing = kInstallmentDescriptionMissing;
    static constexpr const char* kNothingSelected = nullptr;

    static Entry& EntryOf(AffidavitRecord& affidavit) { return affidavit.installmentEntry; }
    static std::string Title(Category);
    static std::vector<std::string> Listed(const AffidavitRecord& affidavit, Category);
    static void Store(AffidavitRecord& affidavit, Category, std::vector<std::string> lines);
    static std::string Compose(const Entry& entry);
    static std::string DescriptionOf(std::string_view line);
    static void TakeValuesOf(std::string_view line, Entry& entry);
    static Entry EntryFromLine(std::string_view line);
};

// "Tips" clears the edited mark of every expense category (the suggestions
// come back), "No Tips" sets it (they go away).
void MarkAllExpenseCategoriesEdited(AffidavitRecord& affidavit, bool edited);

}  // namespace qm
