// The entry workflow of an affidavit list panel, one for every kind of line
// (affidavit_line_kinds.h): typing a description finds the line it names,
// clicking a line fills the entry fields, and Add/Replace, Delete and Clear
// change the list in the record. The entry fields are the record's own, so
// they are kept with the case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/affidavit_line_kinds.h"
#include "app/affidavit_line_matching.h"
#include "case/affidavit_record.h"
#include "case/dialogs.h"
#include "case/fixed_columns.h"

namespace qm {

template <typename Kind>
class LineListEditor {
public:
    using Entry = typename Kind::Entry;
    using Category = typename Kind::Category;

    explicit LineListEditor(AffidavitRecord& affidavit) : affidavit_(affidavit) {}

    // Choosing the section: the category's lines, the fields emptied.
    void Open(Category category = {}) {
        category_ = category;
        EmptyFields();
    }

    std::vector<std::string> lines() const { return Kind::Listed(affidavit_, category_); }
    const Entry& entry() const { return Kind::EntryOf(affidavit_); }
    int selectedLine() const { return selected_; }
    bool replacing() const { return selected_ >= 0; }
    bool deleteVisible() const { return replacing(); }
    bool clearVisible() const { return !TrimSpaces(entry().description).empty(); }
    std::string commitCaption() const { return replacing() ? Kind::kReplaceCaption : Kind::kAddCaption; }

    // A changed description looks for the line it names; a match fills the
    // values from that line and offers to replace it.
    void DescriptionTyped(std::string_view text) {
        Entry& e = Kind::EntryOf(affidavit_);
        e.description = text;
        const std::vector<std::string> listed = lines();
        selected_ = FindLine(listed, text, &Kind::DescriptionOf);
        if (selected_ >= 0) Kind::TakeValuesOf(listed[Index()], e);
    }
    // Leaving the description removes its surrounding spaces.
    void DescriptionLeft() { Kind::EntryOf(affidavit_).description = TrimSpaces(entry().description); }
    // Any other entry field typed or chosen.
    void FieldTyped(std::string Entry::*field, std::string_view text) { Kind::EntryOf(affidavit_).*field = text; }

    void LineClicked(int index) {
        const std::vector<std::string> listed = lines();
        if (index < 0 || index >= static_cast<int>(listed.size())) return;
        selected_ = index;
        Kind::EntryOf(affidavit_) = Kind::EntryFromLine(listed[Index()]);
    }

    // "Add"/"Replace"; false when refused for want of a description.
    bool AddOrReplace(Dialogs& dialogs) {
        if (TrimSpaces(entry().description).empty()) {
            dialogs.ShowMessage(Kind::kDescriptionMissing);
            return false;
        }
        std::vector<std::string> updated = lines();
        std::string line = Kind::Compose(entry());
        if (replacing()) {
            updated[Index()] = std::move(line);
        } else {
            updated.push_back(std::move(line));
        }
        EmptyFields();
        Kind::Store(affidavit_, category_, std::move(updated));
        return true;
    }

    // False when no line is selected (with the kind's message, if it has one).
    bool Delete(Dialogs& dialogs) {
        if (!replacing()) {
            if (Kind::kNothingSelected) dialogs.ShowMessage(Kind::kNothingSelected);
            return false;
        }
        std::vector<std::string> updated = lines();
        updated.erase(updated.begin() + selected_);
        EmptyFields();
        Kind::Store(affidavit_, category_, std::move(updated));
        return true;
    }

    void Clear() { EmptyFields(); }

private:
    std::size_t Index() const { return static_cast<std::size_t>(selected_); }

    void EmptyFields() {
        Kind::EntryOf(affidavit_) = Entry{};
        selected_ = -1;
    }

    AffidavitRecord& affidavit_;
    Category category_{};
    int selected_ = -1;
};

using AssetLineEditor = LineListEditor<AssetLineKind>;
using ExpenseLineEditor = LineListEditor<ExpenseLineKind>;
using InstallmentLineEditor = LineListEditor<InstallmentLineKind>;

}  // namespace qm
