/*
 * Drives the installment list panel on the record's own entry fields and installment lines. Typing
 * a description selects the first line it names, and clicking a line loads that line into the
 * fields. AddOrReplace and Delete write a new list back through setInstallmentLines. The selected
 * index is the only state kept here; -1 means nothing is selected, so commit adds at the end and
 * Delete does nothing.
 */
#include "app/affidavit_installment_editor.h"

#include "app/affidavit_line_matching.h"
#include "app/affidavit_line_values.h"
#include "case/affidavit_lines.h"
#include "case/fixed_columns.h"

namespace qm {

void InstallmentLineEditor::Open() { EmptyFields(); }

bool InstallmentLineEditor::clearVisible() const { return !TrimSpaces(entry().description).empty(); }

void InstallmentLineEditor::DescriptionTyped(std::string_view text) {
    affidavit_.installmentEntry.description = text;
    // A blank or unmatched description gives -1, so the commit turns back to Add while the amounts
    // already typed stay; a match fills both amounts but keeps the description as typed.
    selected_ = FindInstallmentLine(lines(), text);
    if (selected_ >= 0) {
        const InstallmentLineFields fields = readInstallmentLine(lines()[static_cast<std::size_t>(selected_)]);
        affidavit_.installmentEntry.monthlyPayment = InstallmentAmountShown(fields.monthlyPayment);
        affidavit_.installmentEntry.balanceDue = InstallmentAmountShown(fields.balanceDue);
    }
}

void InstallmentLineEditor::LineClicked(int index) {
    // An out-of-range click, such as 0 on an empty list, leaves the selection and the fields
    // untouched.
    if (index < 0 || index >= static_cast<int>(lines().size())) return;
    selected_ = index;
    const InstallmentLineFields fields = readInstallmentLine(lines()[static_cast<std::size_t>(index)]);
    affidavit_.installmentEntry = InstallmentEntry{fields.description, InstallmentAmountShown(fields.monthlyPayment),
                                                   InstallmentAmountShown(fields.balanceDue)};
}

bool InstallmentLineEditor::AddOrReplace(Dialogs& dialogs) {
    const InstallmentEntry& e = affidavit_.installmentEntry;
    if (TrimSpaces(e.description).empty()) {
        dialogs.ShowMessage(kInstallmentDescriptionMissing);
        return false;
    }
    std::vector<std::string> updated = lines();
    // The line is composed before EmptyFields because `e` refers to the record's entry, which
    // EmptyFields resets.
    std::string line = composeInstallmentLine(e.description, e.monthlyPayment, e.balanceDue);
    if (replacing()) {
        updated[static_cast<std::size_t>(selected_)] = std::move(line);
    } else {
        updated.push_back(std::move(line));
    }
    EmptyFields();
    setInstallmentLines(affidavit_, std::move(updated));
    return true;
}

void InstallmentLineEditor::Delete() {
    if (selected_ < 0) return;
    std::vector<std::string> updated = lines();
    updated.erase(updated.begin() + selected_);
    EmptyFields();
    setInstallmentLines(affidavit_, std::move(updated));
}

void InstallmentLineEditor::Clear() { EmptyFields(); }

void InstallmentLineEditor::EmptyFields() {
    affidavit_.installmentEntry = InstallmentEntry{};
    selected_ = -1;
}

}  // namespace qm
