/*
 * Edits one asset category's list through the record's assetEntry. Typing a description matches a
 * line and copies its values, clicking a line fills every field, and committing writes the whole
 * updated list back. All of these steps share the selected position, which indexes lines() as last
 * read; every commit or delete resets it along with the fields.
 */
#include "app/affidavit_asset_editor.h"

#include "app/affidavit_line_matching.h"
#include "app/affidavit_line_values.h"
#include "case/affidavit_lines.h"
#include "case/fixed_columns.h"

namespace qm {

void AssetLineEditor::Open(AssetCategory category) {
    category_ = category;
    EmptyFields();
}

const std::vector<std::string>& AssetLineEditor::lines() const { return assetLines(affidavit_, category_).lines; }

bool AssetLineEditor::clearVisible() const { return !TrimSpaces(entry().description).empty(); }

void AssetLineEditor::DescriptionTyped(std::string_view text) {
    AssetEntry& e = affidavit_.assetEntry;
    e.description = text;
    selected_ = FindAssetLine(lines(), text);
    if (selected_ < 0) return;
    // Replacing a line keeps what the user did not retype: its values and
    // its ownership (a line replaced with the default "Joint" would silently
    // change hands).
    const AssetLineFields fields = readAssetLine(lines()[static_cast<std::size_t>(selected_)]);
    // A typed match copies the raw column texts, while a click shows them through AssetValueShown.
    e.marketValue = fields.marketValue;
    e.encumbrance = fields.encumbrance;
    if (const std::string choice = OwnershipChoiceOf(fields.ownershipCode); !choice.empty()) e.ownership = choice;
}

void AssetLineEditor::LineClicked(int index) {
    if (index < 0 || index >= static_cast<int>(lines().size())) return;
    selected_ = index;
    const AssetLineFields fields = readAssetLine(lines()[static_cast<std::size_t>(index)]);
    AssetEntry& e = affidavit_.assetEntry;
    e.description = fields.description;
    // Unlike a typed match, a click always overwrites ownership with whatever the code reads as,
    // even an empty choice.
    e.ownership = OwnershipChoiceOf(fields.ownershipCode);
    e.marketValue = AssetValueShown(fields.marketValue);
    e.encumbrance = AssetValueShown(fields.encumbrance);
}

bool AssetLineEditor::AddOrReplace(Dialogs& dialogs) {
    const AssetEntry& e = affidavit_.assetEntry;
    if (TrimSpaces(e.description).empty()) {
        dialogs.ShowMessage(kAssetDescriptionMissing);
        return false;
    }
    std::vector<std::string> updated = lines();
    // The line must be composed before EmptyFields runs, because e refers to the same entry those
    // fields are reset from.
    std::string line = composeAssetLine(e.description, e.ownership, e.marketValue, e.encumbrance);
    if (replacing()) {
        updated[static_cast<std::size_t>(selected_)] = std::move(line);
    } else {
        updated.push_back(std::move(line));
    }
    EmptyFields();
    Store(std::move(updated));
    return true;
}

void AssetLineEditor::Delete() {
    // With nothing selected, Delete returns quietly and shows no message.
    if (selected_ < 0) return;
    std::vector<std::string> updated = lines();
    updated.erase(updated.begin() + selected_);
    EmptyFields();
    Store(std::move(updated));
}

void AssetLineEditor::Clear() { EmptyFields(); }

void AssetLineEditor::EmptyFields() {
    affidavit_.assetEntry = AssetEntry{};
    selected_ = -1;
}

void AssetLineEditor::Store(std::vector<std::string> lines) {
    // Every change goes through here, so the category chosen by Open decides which list is
    // replaced.
    setAssetLines(affidavit_, category_, std::move(lines));
}

}  // namespace qm
