// The entry workflows of the affidavit's list panels, as the screen drives them.
#include <gtest/gtest.h>

#include "app/affidavit/affidavit_line_list_editor.h"
#include "case/affidavit_categories.h"
#include "case/affidavit_lines.h"
#include "case/affidavit_reset.h"
#include "case/affidavit_totals.h"
#include "support/scripted_dialogs.h"

namespace qm {
namespace {

// Each test gets a freshly reset affidavit and scripted dialogs that record the messages the
// editors would show.
class AffidavitEditors : public ::testing::Test {
protected:
    // Resetting means every category starts with no stored lines and held false, which several
    // tests check.
    AffidavitEditors() { ResetAffidavit(affidavit); }

    // Follows the screen's order: the description comes first, because typing it may load a
    // matching line's values into the entry, and the fields typed afterwards overwrite them. The
    // ASSERT ends only this helper on failure, not the calling test.
    void AddAsset(AssetLineEditor& editor, const char* description, const char* ownership, const char* market,
                  const char* encumbrance) {
        editor.DescriptionTyped(affidavit, description);
        editor.FieldTyped(affidavit, &AssetEntry::ownership, ownership);
        editor.FieldTyped(affidavit, &AssetEntry::marketValue, market);
        editor.FieldTyped(affidavit, &AssetEntry::encumbrance, encumbrance);
        ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    }

    AffidavitRecord affidavit;
    testing::ScriptedDialogs dialogs;
};

// Added out of order, the lines come back sorted by description: Boat, then pickup.
TEST_F(AffidavitEditors, AssetsAreAddedInAlphabeticalOrderIgnoringCase) {
    AssetLineEditor editor(affidavit, kAssetLines);
    editor.Open(affidavit, AssetCategory::vehicles);
    AddAsset(editor, "pickup", "Husband", "12000.00", "");
    AddAsset(editor, "Boat", "Joint", "Unknown", "");
    const auto& lines = AssetLines(affidavit, AssetCategory::vehicles);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(readAssetLine(lines.lines[0]).description, "Boat");
    EXPECT_EQ(readAssetLine(lines.lines[1]).description, "pickup");
    // held turns true once a line is stored in the category.
    EXPECT_TRUE(lines.held);
    EXPECT_EQ(editor.entry(), AssetEntry{}) << "the fields are emptied after Add";
    EXPECT_EQ(editor.commitCaption(), "Add");
}

// Typing a stored description switches the commit to Replace, shows Delete, and loads that line's
// values into the entry.
TEST_F(AffidavitEditors, TypingAnExistingDescriptionOffersReplaceWithItsValues) {
    AssetLineEditor editor(affidavit, kAssetLines);
    editor.Open(affidavit, AssetCategory::realEstate);
    AddAsset(editor, "Home", "Husband", "850.00", "620.00");
    AddAsset(editor, "Cabin", "Joint", "40000.00", "Unknown");
    // Letter case and surrounding spaces do not matter.
    for (const char* typed : {"home", "  HOME ", "Home"}) {
        editor.DescriptionTyped(affidavit, typed);
        EXPECT_EQ(editor.commitCaption(), "Replace") << typed;
        EXPECT_TRUE(editor.deleteVisible()) << typed;
        EXPECT_EQ(editor.entry().marketValue, "850.00") << typed;
        EXPECT_EQ(editor.entry().encumbrance, "620.00") << typed;
        EXPECT_EQ(editor.entry().ownership, "Husband") << typed;
    }
    // A prefix such as "Hom" is no match, so the editor is back to Add.
    editor.DescriptionTyped(affidavit, "Hom");
    EXPECT_EQ(editor.commitCaption(), "Add");
    EXPECT_FALSE(editor.deleteVisible());
    // Clear shows while the description has text, and hides when the text is blank.
    EXPECT_TRUE(editor.clearVisible());
    editor.DescriptionTyped(affidavit, "   ");
    EXPECT_FALSE(editor.clearVisible());

    // The replace keeps the typed spelling "home" and the loaded market value and ownership; only
    // the encumbrance changes.
    editor.DescriptionTyped(affidavit, "home");
    editor.FieldTyped(affidavit, &AssetEntry::encumbrance, "600.00");
    ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    const auto& lines = AssetLines(affidavit, AssetCategory::realEstate).lines;
    // Sorted, the lines are Cabin then Home, so the replaced line is at index 1.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], composeAssetLine("home", "Husband", "850.00", "600.00"));
}

// Clicking a line loads its values reformatted: "1200" reads back as "1200.00", an empty
// encumbrance as "0.00", and "Unknown" unchanged.
TEST_F(AffidavitEditors, ClickingAnAssetLineShowsItsValues) {
    AssetLineEditor editor(affidavit, kAssetLines);
    editor.Open(affidavit, AssetCategory::otherAssets);
    AddAsset(editor, "Painting", "With Child", "Unknown", "");
    AddAsset(editor, "Stamps", "With 3rd Party", "1200", "");
    editor.LineClicked(affidavit, 0);
    EXPECT_EQ(editor.entry(), (AssetEntry{"Painting", "With Child", "Unknown", "0.00"}));
    editor.LineClicked(affidavit, 1);
    EXPECT_EQ(editor.entry(), (AssetEntry{"Stamps", "With 3rd Party", "1200.00", "0.00"}));
    EXPECT_EQ(editor.commitCaption(), "Replace");
    // Deleting the selected line empties the entry.
    ASSERT_TRUE(editor.Delete(affidavit, dialogs));
    ASSERT_EQ(AssetLines(affidavit, AssetCategory::otherAssets).lines.size(), 1u);
    EXPECT_EQ(editor.entry(), AssetEntry{});
    // A second Delete has no selection, so it returns false and leaves the line count at 1.
    EXPECT_FALSE(editor.Delete(affidavit, dialogs));  // nothing selected: nothing happens
    EXPECT_EQ(AssetLines(affidavit, AssetCategory::otherAssets).lines.size(), 1u);
    // The asset panel shows no message in any of this.
    EXPECT_TRUE(dialogs.messages().empty());
}

// All three editors refuse a commit without a description. A blank "  " counts as empty, and the
// typed market value alone is not enough.
TEST_F(AffidavitEditors, EmptyDescriptionsAreRefusedWithTheirMessages) {
    AssetLineEditor assets(affidavit, kAssetLines);
    assets.Open(affidavit, AssetCategory::securities);
    assets.FieldTyped(affidavit, &AssetEntry::marketValue, "5.00");
    EXPECT_FALSE(assets.AddOrReplace(affidavit, dialogs));
    ExpenseLineEditor expenses(affidavit, kExpenseLines);
    expenses.Open(affidavit, ExpenseCategory::miscellaneous);
    expenses.DescriptionTyped(affidavit, "  ");
    EXPECT_FALSE(expenses.AddOrReplace(affidavit, dialogs));
    EXPECT_FALSE(expenses.Delete(affidavit, dialogs));
    InstallmentLineEditor installments(affidavit, kInstallmentLines);
    installments.Open(affidavit);
    EXPECT_FALSE(installments.AddOrReplace(affidavit, dialogs));
    // Only the expense panel says why Delete without a line does nothing.
    EXPECT_FALSE(assets.Delete(affidavit, dialogs));
    EXPECT_FALSE(installments.Delete(affidavit, dialogs));
    // Messages arrive in call order: asset add, expense add, expense delete, installment add. The
    // asset and installment deletes add nothing.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{kAssetDescriptionMissing, kExpenseDescriptionMissing, kExpenseNothingSelected,
                                        kInstallmentDescriptionMissing}));
    // A refused commit leaves each category unheld.
    EXPECT_FALSE(AssetLines(affidavit, AssetCategory::securities).held);
    EXPECT_FALSE(ExpenseLines(affidavit, ExpenseCategory::miscellaneous).held);
    EXPECT_FALSE(affidavit.InstallmentLines.held);
}

// Opening the household category shows its 10 suggested lines at 0.00 but stores nothing.
TEST_F(AffidavitEditors, AVisitWithoutChangesStoresNoExpenseLines) {
    ExpenseLineEditor editor(affidavit, kExpenseLines);
    editor.Open(affidavit, ExpenseCategory::household);
    EXPECT_EQ(editor.lines().size(), 10u);
    EXPECT_EQ(editor.lines().front(), composeExpenseLine("Association Fees", "0.00"));
    EXPECT_FALSE(ExpenseLines(affidavit, ExpenseCategory::household).held);
}

// The typed text matches the suggestion "House Payment or Rent" regardless of case, and the
// expense panel's caption is "Replace Item".
TEST_F(AffidavitEditors, ReplacingASuggestionStoresTheWholeListOnce) {
    ExpenseLineEditor editor(affidavit, kExpenseLines);
    editor.Open(affidavit, ExpenseCategory::household);
    editor.DescriptionTyped(affidavit, "house payment or rent");
    EXPECT_EQ(editor.commitCaption(), "Replace Item");
    EXPECT_EQ(editor.entry().amount, "0.00");
    editor.FieldTyped(affidavit, &ExpenseEntry::amount, "950.00");
    // One commit stores all 10 shown lines and marks household, index 0, as edited.
    ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    EXPECT_TRUE(affidavit.expenseCategoryEdited[0]);
    const auto& stored = ExpenseLines(affidavit, ExpenseCategory::household).lines;
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_NE(std::find(stored.begin(), stored.end(), composeExpenseLine("house payment or rent", "950.00")),
              stored.end());
    editor.Open(affidavit, ExpenseCategory::household);
    // Once edited, a visit shows only the stored lines, so the suggestions are not added a second
    // time.
    EXPECT_EQ(editor.lines(), stored) << "the next visit shows the lines once, without suggestions";
}

// Deleting a clicked suggestion stores the other nine.
TEST_F(AffidavitEditors, DeletingASuggestionKeepsTheOtherNine) {
    ExpenseLineEditor editor(affidavit, kExpenseLines);
    editor.Open(affidavit, ExpenseCategory::household);
    editor.LineClicked(affidavit, 4);
    const std::string clicked = editor.lines()[4];
    EXPECT_EQ(editor.commitCaption(), "Replace Item");
    ASSERT_TRUE(editor.Delete(affidavit, dialogs));
    editor.Open(affidavit, ExpenseCategory::household);
    const std::vector<std::string> lines = editor.lines();
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), clicked), lines.end());
}

TEST_F(AffidavitEditors, TipsBringTheSuggestionsBackBeforeTheStoredLines) {
    // Marking every category edited, as a loaded file does, shows only the stored line.
    SetExpenseLines(affidavit, ExpenseCategory::childCare, {composeExpenseLine("Day Care", "400")});
    MarkAllExpenseCategoriesEdited(affidavit, true);  // as after opening a client file
    ExpenseLineEditor editor(affidavit, kExpenseLines);
    editor.Open(affidavit, ExpenseCategory::childCare);
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{composeExpenseLine("Day Care", "400")}));
    // Clearing the marks puts the two child-care suggestions first. That gives 3 lines, with "Day
    // Care" both at 0 and at 400.
    MarkAllExpenseCategoriesEdited(affidavit, false);
    editor.Open(affidavit, ExpenseCategory::childCare);
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{composeExpenseLine("Babysitting", "0"),
                                                        composeExpenseLine("Day Care", "0"),
                                                        composeExpenseLine("Day Care", "400")}));
}

// With the suggestions back ("Tips"), a description names both the stored
// line and its 0.00 suggestion: the stored line is the one replaced, so the
// amount is counted once.
TEST_F(AffidavitEditors, ATypedDescriptionTakesTheStoredLineBeforeItsSuggestion) {
    // With one stored line and 10 suggestions, 11 lines are shown.
    SetExpenseLines(affidavit, ExpenseCategory::household, {composeExpenseLine("House Payment or Rent", "800")});
    MarkAllExpenseCategoriesEdited(affidavit, false);
    ExpenseLineEditor editor(affidavit, kExpenseLines);
    editor.Open(affidavit, ExpenseCategory::household);
    const std::vector<std::string> shown = editor.lines();
    ASSERT_EQ(shown.size(), 11u);
    for (const char* typed : {"house payment or rent", "  HOUSE PAYMENT OR RENT "}) {
        editor.DescriptionTyped(affidavit, typed);
        ASSERT_GE(editor.selectedLine(), 0) << typed;
        // The match is the stored 800 line, not its 0.00 suggestion, whatever the case or spaces
        // typed.
        EXPECT_EQ(shown[static_cast<std::size_t>(editor.selectedLine())],
                  composeExpenseLine("House Payment or Rent", "800"))
            << typed;
        EXPECT_EQ(editor.entry().amount, "800.00") << typed;
    }
    editor.FieldTyped(affidavit, &ExpenseEntry::amount, "900.00");
    ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    // The total is 900, not 800 + 900: the stored line was replaced, and the suggestion counts 0.
    EXPECT_DOUBLE_EQ(TotalMonthlyExpenses(affidavit), 900.0);
    // A description only the suggestions have still takes its suggestion.
    editor.DescriptionTyped(affidavit, "telephone");
    EXPECT_EQ(editor.entry().amount, "0.00");
    EXPECT_EQ(editor.commitCaption(), "Replace Item");
}

// An amount of 1000000.00 makes the line one character longer than kExpenseLineLength.
TEST_F(AffidavitEditors, AMillionDollarExpenseReadsBackWhole) {
    ExpenseLineEditor editor(affidavit, kExpenseLines);
    editor.Open(affidavit, ExpenseCategory::miscellaneous);
    editor.DescriptionTyped(affidavit, "Yacht");
    editor.FieldTyped(affidavit, &ExpenseEntry::amount, "1000000.00");
    ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    EXPECT_EQ(editor.lines()[0].size(), kExpenseLineLength + 1);
    // Both typed lookup and a click read that longer line back with its amount whole.
    editor.DescriptionTyped(affidavit, "YACHT");
    EXPECT_EQ(editor.entry().amount, "1000000.00");
    editor.LineClicked(affidavit, 0);
    EXPECT_EQ(editor.entry().amount, "1000000.00");
}

// Installments are not sorted; each keeps the position it was added at.
TEST_F(AffidavitEditors, InstallmentsKeepTheOrderOfEntry) {
    InstallmentLineEditor editor(affidavit, kInstallmentLines);
    editor.Open(affidavit);
    const auto add = [&](const char* description, const char* payment, const char* balance) {
        editor.DescriptionTyped(affidavit, description);
        editor.FieldTyped(affidavit, &InstallmentEntry::monthlyPayment, payment);
        editor.FieldTyped(affidavit, &InstallmentEntry::balanceDue, balance);
        ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    };
    add("Furniture", "50.00", "600.00");
    add("Car loan", "300.00", "");
    // " car LOAN" matches "Car loan", and the replacement keeps the trimmed typed spelling "car
    // LOAN" at index 1.
    editor.DescriptionTyped(affidavit, " car LOAN");
    EXPECT_EQ(editor.commitCaption(), "Replace");
    EXPECT_EQ(editor.entry().monthlyPayment, "300.00");
    // An empty balance is stored and shown as 0.00.
    EXPECT_EQ(editor.entry().balanceDue, "0.00") << "an empty amount shows 0.00";
    editor.FieldTyped(affidavit, &InstallmentEntry::monthlyPayment, "320.00");
    ASSERT_TRUE(editor.AddOrReplace(affidavit, dialogs));
    add("Student loan", "120.00", "4000.00");
    EXPECT_EQ(affidavit.InstallmentLines.lines,
              (std::vector<std::string>{composeInstallmentLine("Furniture", "50.00", "600.00"),
                                        composeInstallmentLine("car LOAN", "320.00", "0.00"),
                                        composeInstallmentLine("Student loan", "120.00", "4000.00")}));
    // Deleting the clicked first line leaves two, and the editor returns to Add.
    editor.LineClicked(affidavit, 0);
    ASSERT_TRUE(editor.Delete(affidavit, dialogs));
    EXPECT_EQ(affidavit.InstallmentLines.lines.size(), 2u);
    EXPECT_EQ(editor.commitCaption(), "Add");
}

}  // namespace
}  // namespace qm
