// The asset panel's entry workflow for one category: typing a description
// finds the line it names, clicking a line fills the entry fields, and Add,
// Replace, Delete and Clear change the category's list in the record. The
// entry fields are the record's `assetEntry`, so they are kept with the case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "case/affidavit_record.h"
#include "case/dialogs.h"

namespace qm {

inline constexpr const char* kAssetDescriptionMissing = "Please enter an asset description in the above boxes.";

class AssetLineEditor {
public:
    explicit AssetLineEditor(AffidavitRecord& affidavit) : affidavit_(affidavit) {}

    // Choosing the category's section: empty fields, ownership "Joint", "Add".
    void Open(AssetCategory category);

    AssetCategory category() const { return category_; }
    const std::vector<std::string>& lines() const;
    const AssetEntry& entry() const { return affidavit_.assetEntry; }
    int selectedLine() const { return selected_; }
    bool replacing() const { return selected_ >= 0; }  // "Replace" instead of "Add"
    bool deleteVisible() const { return selected_ >= 0; }
    bool clearVisible() const;
    std::string commitCaption() const { return replacing() ? "Replace" : "Add"; }

    // A changed description looks for the line it names; a match fills the
    // values and the ownership from that line and offers "Replace".
    void DescriptionTyped(std::string_view text);
    void OwnershipChosen(std::string_view choice) { affidavit_.assetEntry.ownership = choice; }
    void MarketValueTyped(std::string_view text) { affidavit_.assetEntry.marketValue = text; }
    void EncumbranceTyped(std::string_view text) { affidavit_.assetEntry.encumbrance = text; }
    void LineClicked(int index);

    // "Add"/"Replace"; false when refused for want of a description.
    bool AddOrReplace(Dialogs& dialogs);
    void Delete();
    void Clear();

private:
    void EmptyFields();
    void Store(std::vector<std::string> lines);

    AffidavitRecord& affidavit_;
    AssetCategory category_ = AssetCategory::realEstate;
    int selected_ = -1;
};

}  // namespace qm
