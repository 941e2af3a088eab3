// What the forms information screen shows: its 32 section rows, which panel
// each row builds, and each panel's labels and controls with their places
// (in twips, relative to the window) and the FormsInfo values they edit. The
// window builds its controls from these tables and stays free of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "case/forms_info.h"

namespace qm {

enum class FormsPanel {
    Empty,
    CommonDescription,
    Roles,
    ParentInformation,
    Employers,
    Lawyer,
    LawFirm,
    CourtData,
    WorksheetForm1Description,
    WorksheetForm1,
    WorksheetForm2Description,
    WorksheetForm2,
    QualifiedChildren,
    CoverPageDescription,
    CopyTo,
};

inline constexpr int kFormsSectionRowCount = 32;

// The text of a row of the section list ("COMMON INFORMATION", "  Exhibit #").
std::string FormsSectionRowText(int row);
FormsPanel FormsPanelOfRow(int row);
// Whether choosing `row` while `currentRow` is shown (-1: none yet) builds a
// new panel: not for the same row, nor for another row of the same group.
bool FormsRowChangesPanel(int currentRow, int row);

enum class LabelAlign { Left, Right, Centre };

struct PanelLabel {
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;
    LabelAlign align = LabelAlign::Right;
    bool bold = false;
    bool heading = false;  // light blue column heading
    int pointSize = 0;     // 0: the panel's font
    bool wraps = false;
};

struct PanelTextField {
    int number = 0;
    std::string accessibleName;
    int x = 0, y = 0, width = 0, height = 0;
    int maxLength = 0;  // characters; 0 for none
    bool dateEntry = false;
    bool mailing = false;    // the mailing address block's tint
    bool multiLine = false;  // the case notes
    // The value the field edits; empty for entry fields that write nothing.
    std::function<std::string&(FormsInfo&)> value;
};

struct PanelDropDown {
    int number = 0;
    std::string accessibleName;
    int x = 0, y = 0, width = 0;
    std::vector<std::string> items;
};

struct PanelCheckBox {
    int number = 0;
    std::string accessibleName;
    int x = 0, y = 0, width = 0;
    std::function<int&(FormsInfo&)> flag;
};

enum class FormsCommand { RememberThisInformation, ListOfLawyers, RememberThis, AddChild, ClearChild, RemoveChild };

struct PanelButton {
    int number = 0;  // 2 to 6; the window's own "Return" is not a panel button
    std::string caption;
    int x = 0, y = 0, width = 0;
    FormsCommand command = FormsCommand::RememberThis;
};

struct PanelListBox {
    int number = 0;
    std::string accessibleName;
    int x = 0, y = 0, width = 0, height = 0;
};

struct FormsPanelLayout {
    std::vector<PanelLabel> labels;
    std::vector<PanelTextField> textFields;
    std::vector<PanelDropDown> dropDowns;
    std::vector<PanelCheckBox> checkBoxes;
    std::vector<PanelButton> buttons;
    std::vector<PanelListBox> listBoxes;
};

inline constexpr int kFieldHeight = 285;
inline constexpr int kButtonHeight = 360;

FormsPanelLayout LayoutOfPanel(FormsPanel panel);

// The text a field shows when its panel is built.
std::string ShownValue(const PanelTextField& field, const FormsInfo& forms);

// Writes what a field holds into its value. A single-line value keeps no
// line break (a pasted one becomes a space), so the files that hold one value
// per line keep their order; the case notes are written as they stand.
void WriteFieldValue(const PanelTextField& field, FormsInfo& forms, std::string_view text);

// Whether a check box is ticked, and ticking it.
bool FlagValue(const PanelCheckBox& box, const FormsInfo& forms);
void WriteFlagValue(const PanelCheckBox& box, FormsInfo& forms, bool on);

// The text without line breaks: CR LF, CR and LF each become one space.
std::string OneLineValue(std::string_view text);

}  // namespace qm
