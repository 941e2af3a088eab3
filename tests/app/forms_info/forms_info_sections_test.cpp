/*
 * Tests the forms-information section list: each row's text, which row changes need a new panel,
 * and each panel's text fields, with their numbering, limits, and how values are written into
 * FormsInfo and read back.
 */
#include "app/forms_info/forms_info_sections.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

// Row 11 maps to the Empty panel.
TEST(FormsInfoSections, RowsAndTheGroupsThatShareAPanel) {
    EXPECT_EQ(FormsSectionRowText(0), "COMMON INFORMATION");
    EXPECT_EQ(FormsSectionRowText(10), "  Case Notes");
    EXPECT_EQ(FormsSectionRowText(26), "  Qualified Additional Dependents");
    EXPECT_EQ(FormsSectionRowText(31), "  Copy to #2");
    EXPECT_EQ(FormsPanelOfRow(11), FormsPanel::Empty);

    // A current row of -1 (none) always rebuilds, and choosing the same row never does. Rows 7–10,
    // 21–24 and 30–31 share a panel, while 6→7, 10→11, 1→11 and 16→21 each cross into another
    // panel.
    const struct {
        int current, chosen;
        bool rebuilds;
    } cases[] = {
        {-1, 0, true}, {0, 0, false}, {7, 9, false}, {9, 10, false}, {16, 21, true},
        {21, 24, false}, {30, 31, false}, {6, 7, true}, {10, 11, true}, {1, 11, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormsRowChangesPanel(c.current, c.chosen), c.rebuilds) << c.current << " to " << c.chosen;
    }
}

// Writes a marker through every field of every panel and reads them all
// back: each field edits a value of its own, except the deviations and the
// requested support that both worksheets share.
TEST(FormsInfoSections, EveryFieldEditsItsOwnValue) {
    FormsInfo forms;
    std::set<std::string> markers;
    // A row whose panel equals the previous row's is skipped, so each panel is written once. Row 0
    // is compared with -1, which always counts as a change.
    for (int row = 0; row < kFormsSectionRowCount; ++row) {
        if (FormsRowChangesPanel(row - 1, row) == false) continue;
        const FormsPanelLayout layout = LayoutOfPanel(FormsPanelOfRow(row));
        std::set<std::pair<bool, int>> numbers;
        for (const PanelTextField& field : layout.textFields) {
            // Within a panel, field numbers are unique among single-line fields and, separately,
            // among multi-line ones, and every field has an accessible name.
            EXPECT_TRUE(numbers.insert({field.multiLine, field.number}).second) << "row " << row << " field " << field.number;
            EXPECT_FALSE(field.accessibleName.empty());
            // Fields that edit no value are skipped.
            if (!field.value) continue;
            // For example, row 7 field 1 multi-line gives "r7f1m", so every marker is unique.
            const std::string marker = "r" + std::to_string(row) + "f" + std::to_string(field.number) + (field.multiLine ? "m" : "");
            WriteFieldValue(field, forms, marker);
            markers.insert(marker);
        }
    }
    std::set<std::string> kept;
    // Reading back visits every row, including rows that share a panel; the set drops the repeats.
    for (int row = 0; row < kFormsSectionRowCount; ++row) {
        for (const PanelTextField& field : LayoutOfPanel(FormsPanelOfRow(row)).textFields) {
            if (field.value) kept.insert(ShownValue(field, forms));
        }
    }
    // Form 1's deviations (r14f5) and requested support (r14f6) were
    // overwritten by Form 2's (r21f1, r21f2).
    markers.erase("r14f5");
    markers.erase("r14f6");
    // The checks below tie particular markers to their members, such as the custodial party's
    // second employer at row 4 field 28.
    EXPECT_EQ(kept, markers);
    EXPECT_EQ(forms.deviations, "r21f1");
    EXPECT_EQ(forms.party(Party::C).employers[1].grossYearlyIncome, "r4f28");
    EXPECT_EQ(forms.party(Party::NC).driversLicenseNumber, "r3f31");
    EXPECT_EQ(forms.copyTo[1], "r30f2");
    EXPECT_EQ(forms.caseNotes, "r7f1m");
}

// The parent panel has 32 fields, with length limits on the state and zip code and a date entry
// for the custodial birth date. A maxLength of 0 means no limit.
TEST(FormsInfoSections, LimitsOfTheFields) {
    const FormsPanelLayout parents = LayoutOfPanel(FormsPanel::ParentInformation);
    ASSERT_EQ(parents.textFields.size(), 32u);
    EXPECT_EQ(parents.textFields[6].maxLength, 2);   // state
    EXPECT_EQ(parents.textFields[9].maxLength, 5);   // zip code
    EXPECT_TRUE(parents.textFields[27].dateEntry);   // birth date, custodial
    EXPECT_EQ(parents.textFields[27].accessibleName, "Birth Date (mm/dd/yy) custodial");
    EXPECT_TRUE(parents.textFields[10].mailing);
    // The law firm's state and zip code take any length.
    for (const PanelTextField& field : LayoutOfPanel(FormsPanel::LawFirm).textFields) EXPECT_EQ(field.maxLength, 0);
    // The child name field's limit of 23 matches the name column of the stored child line.
    EXPECT_EQ(LayoutOfPanel(FormsPanel::QualifiedChildren).textFields[0].maxLength, 23);
}

// OneLineValue turns each CRLF, LF or lone CR into a single space, while the multi-line notes
// field keeps its newline.
TEST(FormsInfoSections, SingleLineValuesKeepNoLineBreak) {
    EXPECT_EQ(OneLineValue("a\r\nb\nc\rd"), "a b c d");
    PanelTextField notes = LayoutOfPanel(FormsPanel::CourtData).textFields.back();
    ASSERT_TRUE(notes.multiLine);
    FormsInfo forms;
    WriteFieldValue(notes, forms, "one\ntwo");
    EXPECT_EQ(forms.caseNotes, "one\ntwo");
}

}  // namespace
}  // namespace qm
