// The entry workflow of an affidavit list panel, one for every kind of line
// (affidavit_line_kinds.h): typing a description finds the line it names,
// clicking a line fills the entry fields, and Add/Replace, Delete and Clear
// change the list in the record. The entry fields are the record's own, so
// they are kept with the case. The editor reads the record it was made with;
// every change takes the record to write, so the one who owns the case
// decides when it changes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/affidavit/affidavit_line_kinds.h"
#include "app/affidavit/affidavit_line_matching.h"
#include "case/affidavit_record.h"
#include "dialogs/dialogs.h"
#include "text/fixed_columns.h"

namespace qm {

template <typename Kind>
class LineListEditor {
public:
    using Entry = typename Kind::Entry;
    using Category = typename Kind::Category;

    LineListEditor(const AffidavitRecord& affidavit, const Kind& kind) : affidavit_(affidavit), kind_(kind) {}

    // Choosing the section: the category's lines, the fields emptied.
    void Open(AffidavitRecord& record, Category category = {}) {
        category_ = category;
        EmptyFields(record);
    }

    std::vector<std::string> lines() const { return kind_.listed(affidavit_, category_); }
    const Entry& entry() const { return affidavit_.*kind_.entryOf; }
    int selectedLine() const { return selected_; }
    bool replacing() const { return selected_ >= 0; }
    bool deleteVisible() const { return replacing(); }
    bool clearVisible() const { return !TrimSpaces(entry().description).empty(); }
    std::string commitCaption() const { return replacing() ? kind_.replaceCaption : kind_.addCaption; }

    // A changed description looks for the line it names; a match fills the
    // values from that line and offers to replace it.
    void DescriptionTyped(AffidavitRecord& record, std::string_view text) {
        Entry& e = record.*kind_.entryOf;
        e.description = text;
        const std::vector<std::string> listed = lines();
        selected_ = FindLine(listed, text, kind_.descriptionOf, [this](std::string_view line) {
            return kind_.offeredOnly && kind_.offeredOnly(category_, line);
        });
        if (selected_ >= 0) kind_.takeValuesOf(listed[Index()], e);
    }
    // Leaving the description removes its surrounding spaces.
    void DescriptionLeft(AffidavitRecord& record) {
        (record.*kind_.entryOf).description = TrimSpaces(entry().description);
    }
    // Any other entry field typed or chosen.
    void FieldTyped(AffidavitRecord& record, std::string Entry::*field, std::string_view text) {
        (record.*kind_.entryOf).*field = text;
    }

    void LineClicked(AffidavitRecord& record, int index) {
        const std::vector<std::string> listed = lines();
        if (index < 0 || index >= static_cast<int>(listed.size())) return;
        selected_ = index;
        record.*kind_.entryOf = kind_.entryFromLine(listed[Index()]);
    }

    // "Add"/"Replace"; false when refused for want of a description.
    bool AddOrReplace(AffidavitRecord& record, Dialogs& dialogs) {
        if (TrimSpaces(entry().description).empty()) {
            dialogs.ShowMessage(kind_.descriptionMissing);
            return false;
        }
        std::vector<std::string> updated = lines();
        std::string line = kind_.compose(entry());
        if (replacing()) {
            updated[Index()] = std::move(line);
        } else {
            updated.push_back(std::move(line));
        }
        EmptyFields(record);
        kind_.store(record, category_, std::move(updated));
        return true;
    }

    // False when no line is selected (with the kind's message, if it has one).
    bool Delete(AffidavitRecord& record, Dialogs& dialogs) {
        if (!replacing()) {
            if (kind_.nothingSelected) dialogs.ShowMessage(kind_.nothingSelected);
            return false;
        }
        std::vector<std::string> updated = lines();
        updated.erase(updated.begin() + selected_);
        EmptyFields(record);
        kind_.store(record, category_, std::move(updated));
        return true;
    }

    void Clear(AffidavitRecord& record) { EmptyFields(record); }

private:
    std::size_t Index() const { return static_cast<std::size_t>(selected_); }

    void EmptyFields(AffidavitRecord& record) {
        record.*kind_.entryOf = Entry{};
        selected_ = -1;
    }

    const AffidavitRecord& affidavit_;
    const Kind& kind_;
    Category category_{};
    int selected_ = -1;
};

using AssetLineEditor = LineListEditor<AssetLineKind>;
using ExpenseLineEditor = LineListEditor<ExpenseLineKind>;
using InstallmentLineEditor = LineListEditor<InstallmentLineKind>;

}  // namespace qm
