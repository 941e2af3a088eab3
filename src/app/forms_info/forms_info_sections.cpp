/*
 * Builds the forms information screen's section list and the layout of each panel it opens. kRows
 * maps each of the 32 list rows to its text, its panel and a group number. FormsPanelOfRow and
 * FormsRowChangesPanel read that table, and LayoutOfPanel hands each panel to one builder
 * function. Each builder fills a FormsPanelLayout with labels and controls placed in twips. Every
 * text field that edits data carries a function returning a reference into FormsInfo or into one
 * parent's PartyDetails: ShownValue reads through it on a copy, and WriteFieldValue writes through
 * it, flattening single-line text with OneLineValue. Check boxes work the same way with int flags,
 * where 1 means ticked.
 */
#include "app/forms_info/forms_info_sections.h"

#include <array>

namespace qm {
namespace {

// One row of the section list: the text it shows and the panel that choosing it builds.
struct SectionRow {
    const char* text;
    FormsPanel panel;
    int group;  // rows sharing a group show one panel; 0 for none
};

// The index in this array is the list row index. Blank rows build no panel. The four groups are
// rows 7 to 10 (court data), 14 to 17 (worksheet form 1), 21 to 25 (worksheet form 2) and 30 to 31
// (copy to). Row 26 shows the worksheet form 2 heading's child panel but has group 0, so it always
// builds a new panel.
constexpr std::array<SectionRow, kFormsSectionRowCount> kRows = {{
    {"COMMON INFORMATION", FormsPanel::CommonDescription, 0},
    {"", FormsPanel::Empty, 0},
    {"  Petitioner / Respondent", FormsPanel::Roles, 0},
    {"  Parent Information", FormsPanel::ParentInformation, 0},
    {"  Employer Information", FormsPanel::Employers, 0},
    {"  Lawyer Name & PIN", FormsPanel::Lawyer, 0},
    {"  Law Firm Information", FormsPanel::LawFirm, 0},
    {"  County Where Filing", FormsPanel::CourtData, 1},
    {"  Exhibit #", FormsPanel::CourtData, 1},
    {"  Docket #", FormsPanel::CourtData, 1},
    {"  Case Notes", FormsPanel::CourtData, 1},
    {"", FormsPanel::Empty, 0},
    {"WORKSHEET FORM #1", FormsPanel::WorksheetForm1Description, 0},
    {"", FormsPanel::Empty, 0},
    {"  Imputed Income", FormsPanel::WorksheetForm1, 2},
    {"  Estimated Income", FormsPanel::WorksheetForm1, 2},
    {"  Deviations", FormsPanel::WorksheetForm1, 2},
    {"  Requested Child Support", FormsPanel::WorksheetForm1, 2},
    {"", FormsPanel::Empty, 0},
    {"WORKSHEET FORM #2", FormsPanel::WorksheetForm2Description, 0},
    {"", FormsPanel::Empty, 0},
    {"  Deviations", FormsPanel::WorksheetForm2, 3},
    {"  Requested Child Support", FormsPanel::WorksheetForm2, 3},
    {"  Date on Worksheet", FormsPanel::WorksheetForm2, 3},
    {"  Dependents", FormsPanel::WorksheetForm2, 3},
    {"  Income Sources", FormsPanel::WorksheetForm2, 3},
    {"  Qualified Additional Dependents", FormsPanel::QualifiedChildren, 0},
    {"", FormsPanel::Empty, 0},
    {"COVER PAGE", FormsPanel::CoverPageDescription, 0},
    {"", FormsPanel::Empty, 0},
    {"  Copy to #1", FormsPanel::CopyTo, 4},
    {"  Copy to #2", FormsPanel::CopyTo, 4},
}};

// Guards every lookup in kRows; -1 is the "no row yet" value and falls outside the range.
bool ValidRow(int row) { return row >= 0 && row < kFormsSectionRowCount; }

// Geometry shared by the sections.
constexpr int kLabelColumnLeft = 3050;
constexpr int kLabelColumnWidth = 1850;  // right-aligned, ending at 4900
constexpr int kNoncustodialX = 5000;
constexpr int kCustodialX = 7200;
constexpr int kFieldWidth = 2000;
constexpr int kStateWidth = 450;
constexpr int kZipWidth = 1000;
// Rows start at y 400 and step 350, so a panel's third row sits at 400 + 2 * 350 = 1100.
constexpr int kFirstRowY = 400;
constexpr int kRowStep = 350;


using TextOf = std::function<std::string&(FormsInfo&)>;
using PartyTextOf = std::string& (*)(PartyDetails&);

// The label keeps PanelLabel's default right alignment, so with the column at 3050 and width 1850
// its text ends at 4900, just left of the fields at 5000.
PanelLabel RowLabel(std::string text, int y, bool bold = false) {
    PanelLabel label;
    label.text = std::move(text);
    label.x = kLabelColumnLeft;
    label.y = y;
    label.width = kLabelColumnWidth;
    label.height = kFieldHeight;
    label.bold = bold;
    return label;
}

// Declared ahead so AddColumnHeadings can use it before its definition below.
PanelLabel Heading(std::string text, int x, int y, int width);

// The light blue heading over the two parents' columns, each word group over
// its column whatever the width of the screen's font.
void AddColumnHeadings(FormsPanelLayout& layout, int y) {
    // Each heading starts at its column's field x and spans the field width, so it is left-aligned
    // over the fields it names.
    layout.labels.push_back(Heading("NONCUSTODIAL PARENT", kNoncustodialX, y, kFieldWidth));
    layout.labels.push_back(Heading("CUSTODIAL PARENT", kCustodialX, y, kFieldWidth));
}

// Left-aligned and flagged as a heading, which the window draws in the column heading colour.
PanelLabel Heading(std::string text, int x, int y, int width) {
    PanelLabel label;
    label.text = std::move(text);
    label.x = x;
    label.y = y;
    label.width = width;
    label.height = kFieldHeight;
    label.align = LabelAlign::Left;
    label.heading = true;
    return label;
}

// Every field gets the common height. The number identifies the control within its panel, and an
// empty value function marks an entry field that edits no FormsInfo value.
PanelTextField Field(int number, std::string accessibleName, int x, int y, int width, TextOf value) {
    PanelTextField field;
    field.number = number;
    field.accessibleName = std::move(accessibleName);
    field.x = x;
    field.y = y;
    field.width = width;
    field.height = kFieldHeight;
    field.value = std::move(value);
    return field;
}

// A labelled row of a single value at x 5000.
void AddSingleRow(FormsPanelLayout& layout, const std::string& label, int number, int y, TextOf value,
                  int width = kFieldWidth, bool boldLabel = false) {
    // The label text doubles as the field's accessible name.
    layout.labels.push_back(RowLabel(label, y, boldLabel));
    layout.textFields.push_back(Field(number, label, kNoncustodialX, y, width, std::move(value)));
}

// One row of a two-parent panel. maxLength 0 means no limit, and the last three flags are copied
// onto both of the row's fields.
struct PairRow {
    std::string label;
    std::string accessiblePrefix;  // what tells apart rows of the same label
    std::function<std::string&(PartyDetails&)> value;
    int width = kFieldWidth;
    int maxLength = 0;
    bool dateEntry = false;
    bool mailing = false;
    bool boldLabel = false;
};

// A labelled row of the two parents' values: noncustodial at x 5000 with the
// odd number, custodial at x 7200 with the even one.
void AddPairRow(FormsPanelLayout& layout, const PairRow& row, int firstNumber, int y) {
    layout.labels.push_back(RowLabel(row.label, y, row.boldLabel));
    // The prefix keeps names unique across repeated labels, e.g. "Employer #1 " + "Street",
    // followed by each party's suffix.
    const std::string name = row.accessiblePrefix + row.label;
    // For ParentInformation row 2 ("City"), firstNumber is 5, so the noncustodial field is 5 and
    // the custodial one is 6.
    for (const Party party : kParties) {
        const bool custodial = party == Party::C;
        // The lambda captures its own copy of the row's accessor and the party, so the field stays
        // usable after the PairRow is gone.
        PanelTextField field =
            Field(firstNumber + (custodial ? 1 : 0), name + std::string(PartySuffix(party)),
                  custodial ? kCustodialX : kNoncustodialX, y, row.width,
                  [value = row.value, party](FormsInfo& forms) -> std::string& { return value(forms.party(party)); });
        field.maxLength = row.maxLength;
        field.dateEntry = row.dateEntry;
        field.mailing = row.mailing;
        layout.textFields.push_back(std::move(field));
    }
}

// Any panel other than the first three description panels gets the cover page text; LayoutOfPanel
// passes only the four description panels.
FormsPanelLayout DescriptionLayout(FormsPanel panel) {
    std::string text = "INFORMATION FOR FORMS AND DOCUMENTS\n\n";
    switch (panel) {
        case FormsPanel::CommonDescription:
            text += "COMMON INFORMATION\n\nThis information appears on many different forms and documents.\n\n"
                    "You should enter all of this common information.";
            break;
        case FormsPanel::WorksheetForm1Description:
            text += "WORKSHEET FORM 1\n\nThis information is specific for a Worksheet Form 1 and\n"
                    "should be included, if applicable, before submission.\n\n"
                    "Form 1 is more commonly used than Form 2.";
            break;
        case FormsPanel::WorksheetForm2Description:
            text += "WORKSHEET FORM 2\n\nThis information is specific for a Worksheet Form 2 and\n"
                    "should be included, if applicable, before submission.\n\n"
                    "Form 2 is required by the Recovery Units and is less\ncommonly used than Form 1.";
            break;
        default:
            text += "COVER PAGE\n\nProvide 'copy to' information if you are providing\n"
                    "this document to others.";
            break;
    }
    FormsPanelLayout layout;
    PanelLabel label;
    label.text = std::move(text);
    // A single wrapping 10-point label carries the whole description.
    label.x = 3500;
    label.y = 800;
    label.width = 5800;  // to the window's edge; longer lines wrap
    label.height = 5000;
    label.align = LabelAlign::Left;
    label.pointSize = 10;
    label.wraps = true;
    layout.labels.push_back(std::move(label));
    return layout;
}

// The drop-downs are numbered 1 to 3 in label order, the numbering ApplyRolesDropDown receives.
// Item 0 is "Petitioner" and item 1 is "Respondent", and the rows stand at y 400, 750 and 1100.
FormsPanelLayout RolesLayout() {
    FormsPanelLayout layout;
    const std::array<const char*, 3> labels = {"You represent the ", "Noncustodial Parent is the ",
                                               "Custodial Parent is the "};
    for (int i = 0; i < 3; ++i) {
        const int y = kFirstRowY + i * kRowStep;
        PanelLabel label = RowLabel(labels[i], y);
        label.x = 3500;
        label.width = 2000;
        layout.labels.push_back(std::move(label));
        std::string name = labels[i];
        // Drops the trailing blank so the accessible name reads "You represent the" and not with a
        // space at the end.
        name.pop_back();  // the label's trailing blank
        // The drop-down starts at x 5500, where its label (3500 + 2000) ends.
        layout.dropDowns.push_back({i + 1, name, 5500, y, 2000, {"Petitioner", "Respondent"}});
    }
    return layout;
}

// Turns a pointer to a PartyDetails member into the accessor type PairRow holds.
template <typename Member>
std::function<std::string&(PartyDetails&)> PartyValue(Member member) {
    return [member](PartyDetails& details) -> std::string& { return details.*member; };
}

// Sixteen pair rows numbered 1 to 32, under column headings at y 200.
FormsPanelLayout ParentInformationLayout() {
    FormsPanelLayout layout;
    AddColumnHeadings(layout, 200);
    const std::vector<PairRow> rows = {
        {"Name", "", PartyValue(&PartyDetails::name)},
        {"Street", "", PartyValue(&PartyDetails::street)},
        {"City", "", PartyValue(&PartyDetails::city)},
        {"State", "", PartyValue(&PartyDetails::state), kStateWidth, 2},
        {"Zip Code", "", PartyValue(&PartyDetails::zipCode), kZipWidth, 5},
        {"(Mailing) Street", "", PartyValue(&PartyDetails::mailingStreet), kFieldWidth, 0, false, true},
        {"(Mailing) City", "", PartyValue(&PartyDetails::mailingCity), kFieldWidth, 0, false, true},
        {"(Mailing) State", "", PartyValue(&PartyDetails::mailingState), kStateWidth, 2, false, true},
        {"(Mailing) Zip Code", "", PartyValue(&PartyDetails::mailingZipCode), kZipWidth, 5, false, true},
        {"Home Phone", "", PartyValue(&PartyDetails::homePhone)},
        {"Work Phone", "", PartyValue(&PartyDetails::workPhone)},
        {"Social Security Number", "", PartyValue(&PartyDetails::socialSecurityNumber)},
        {"County of Residence", "", PartyValue(&PartyDetails::countyOfResidence)},
        {"Birth Date (mm/dd/yy)", "", PartyValue(&PartyDetails::birthDate), kFieldWidth, 8, true},
        {"Marriage Date (mm/dd/yy)", "", PartyValue(&PartyDetails::marriageDate), kFieldWidth, 8, true},
        {"Driver's License Number", "", PartyValue(&PartyDetails::driversLicenseNumber)},
    };
    // Sixteen rows at the usual spacing would put the last one under
    // "Return": these rows stand a little closer.
    constexpr int kParentRowStep = 330;
    // Tracing y: rows 0 to 4 stand at 400, 730, 1060, 1390 and 1720; row 5 moves from 2050 to
    // 2150; row 9 moves from 3470 to 3570; the last row, 15, lands at 5550.
    int y = kFirstRowY;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The mailing block and the phone block stand a little apart.
        if (i == 5 || i == 9) y += 100;
        // Row i takes 2i + 1 and 2i + 2, so row 15 (driver's license) gets 31 and 32.
        AddPairRow(layout, rows[i], static_cast<int>(i) * 2 + 1, y);
        y += kParentRowStep;
    }
    return layout;
}

// `employer` indexes the party's employers; the layout passes only 0 and 1.
template <typename Member>
std::function<std::string&(PartyDetails&)> EmployerValue(int employer, Member member) {
    return [employer, member](PartyDetails& details) -> std::string& { return details.employers[employer].*member; };
}

// Two blocks of seven pair rows, numbered 1 to 28 without restarting between the blocks.
FormsPanelLayout EmployersLayout() {
    FormsPanelLayout layout;
    AddColumnHeadings(layout, 200);
    int y = kFirstRowY;
    int number = 1;
    for (int employer = 0; employer < 2; ++employer) {
        const std::string which = employer == 0 ? "#1" : "#2";
        const std::string prefix = "Employer " + which + " ";
        // The bold name row needs no prefix because its label already carries the employer number.
        // The other rows take "Employer #1 " or "Employer #2 " so that identical labels in the two
        // blocks get different accessible names.
        const std::vector<PairRow> rows = {
            {"EMPLOYER " + which + " NAME", "", EmployerValue(employer, &EmployerDetails::name), kFieldWidth, 0,
             false, false, true},
            {"Street", prefix, EmployerValue(employer, &EmployerDetails::street)},
            {"City", prefix, EmployerValue(employer, &EmployerDetails::city)},
            {"State", prefix, EmployerValue(employer, &EmployerDetails::state), kStateWidth, 2},
            {"Zip Code", prefix, EmployerValue(employer, &EmployerDetails::zipCode), kZipWidth, 5},
            {"Phone", prefix, EmployerValue(employer, &EmployerDetails::phone)},
            {"Gross Yearly Income", prefix, EmployerValue(employer, &EmployerDetails::grossYearlyIncome)},
        };
        for (const PairRow& row : rows) {
            AddPairRow(layout, row, number, y);
            number += 2;
            y += kRowStep;
        }
        // The first block's rows end at 2500 and y has reached 2850; adding 200 starts the second
        // block at 3050, 550 below the last row.
        y += 550 - kRowStep;
    }
    return layout;
}

// Same idea as PartyValue, for a string member of FormsInfo itself.
template <typename Member>
TextOf FormsValue(Member member) {
    return [member](FormsInfo& forms) -> std::string& { return forms.*member; };
}

// Button numbers start at 2 here and in the other panels.
FormsPanelLayout LawyerLayout() {
    FormsPanelLayout layout;
    AddSingleRow(layout, "Lawyer Name", 1, kFirstRowY, FormsValue(&FormsInfo::lawyerName));
    AddSingleRow(layout, "Lawyer PIN", 2, kFirstRowY + kRowStep, FormsValue(&FormsInfo::lawyerPin));
    layout.buttons.push_back({2, "Remember This Information", 5000, 1200, 3000, FormsCommand::RememberThisInformation});
    layout.buttons.push_back({3, "List of Lawyers", 5000, 1600, 3000, FormsCommand::ListOfLawyers});
    return layout;
}

// Seven single rows numbered 1 to 7 from y 400 to 2500; only the first label, "Firm Name", is
// bold.
FormsPanelLayout LawFirmLayout() {
    FormsPanelLayout layout;
    struct Row {
        const char* label;
        std::string FormsInfo::*member;
        int width;
    };
    const std::array<Row, 7> rows = {{
        {"Firm Name", &FormsInfo::firmName, kFieldWidth},
        {"Street", &FormsInfo::firmStreet, kFieldWidth},
        {"City", &FormsInfo::firmCity, kFieldWidth},
        {"State", &FormsInfo::firmState, kStateWidth},
        {"Zip Code", &FormsInfo::firmZipCode, kZipWidth},
        {"Phone", &FormsInfo::firmPhone, kFieldWidth},
        {"Fax", &FormsInfo::firmFax, kFieldWidth},
    }};
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        AddSingleRow(layout, rows[i].label, i + 1, kFirstRowY + i * kRowStep, FormsValue(rows[i].member),
                     rows[i].width, i == 0);
    }
    layout.buttons.push_back({2, "Remember This", 5000, 3000, 3500, FormsCommand::RememberThis});
    return layout;
}

// The case notes field is multi-line, so WriteFieldValue keeps its line breaks; the explanatory
// note below it wraps within 3000 twips.
FormsPanelLayout CourtDataLayout() {
    FormsPanelLayout layout;
    AddSingleRow(layout, "County Where Filing", 1, kFirstRowY, FormsValue(&FormsInfo::countyWhereFiling));
    AddSingleRow(layout, "Exhibit #", 2, kFirstRowY + kRowStep, FormsValue(&FormsInfo::exhibitNumber));
    AddSingleRow(layout, "Docket #", 3, kFirstRowY + 2 * kRowStep, FormsValue(&FormsInfo::docketNumber));
    layout.labels.push_back(RowLabel("Case Notes", 1450));
    PanelTextField notes = Field(1, "Case Notes", 5000, 1450, 4000, FormsValue(&FormsInfo::caseNotes));
    notes.height = 3000;
    notes.multiLine = true;
    layout.textFields.push_back(std::move(notes));
    PanelLabel note;
    note.text =
        "Case Notes are new this year.  Case Notes do not appear on any forms or documents.  This is an area for "
        "you to enter 'in-house' or progress notes about the case as needed.";
    note.x = 5000;
    note.y = 4500;
    note.width = 3000;
    note.height = 1200;
    note.align = LabelAlign::Left;
    note.wraps = true;
    layout.labels.push_back(std::move(note));
    return layout;
}

// The pair rows take numbers 1–2 and 3–4, and the single rows continue with 5 and 6.
FormsPanelLayout WorksheetForm1Layout() {
    FormsPanelLayout layout;
    AddColumnHeadings(layout, 150);
    AddPairRow(layout, {"Imputed Income", "", PartyValue(&PartyDetails::imputedIncome)}, 1, kFirstRowY);
    AddPairRow(layout, {"Estimated Income", "", PartyValue(&PartyDetails::estimatedIncome)}, 3, kFirstRowY + kRowStep);
    AddSingleRow(layout, "Deviations", 5, kFirstRowY + 2 * kRowStep, FormsValue(&FormsInfo::deviations));
    AddSingleRow(layout, "Requested Child Support", 6, kFirstRowY + 3 * kRowStep,
                 FormsValue(&FormsInfo::requestedChildSupport));
    return layout;
}

// Like PartyValue but for an int flag of one party; FlagValue counts only 1 as ticked.
template <typename Member>
std::function<int&(FormsInfo&)> FlagOf(Party party, Member member) {
    return [party, member](FormsInfo& forms) -> int& { return forms.party(party).*member; };
}

// Four single rows numbered 1 to 4, then the income sources block with check boxes 1 to 4:
// noncustodial at x 6700 and custodial at x 7700.
FormsPanelLayout WorksheetForm2Layout() {
    FormsPanelLayout layout;
    AddSingleRow(layout, "Deviations", 1, kFirstRowY, FormsValue(&FormsInfo::deviations));
    AddSingleRow(layout, "Requested Child Support", 2, kFirstRowY + kRowStep,
                 FormsValue(&FormsInfo::requestedChildSupport));
    AddSingleRow(layout, "Date On Worksheet", 3, kFirstRowY + 2 * kRowStep, FormsValue(&FormsInfo::worksheetDate));
    AddSingleRow(layout, "Dependents", 4, kFirstRowY + 3 * kRowStep, FormsValue(&FormsInfo::dependents));

    // Left-aligned captions start at 3300. Right-aligned ones span 3500 to 6500, ending just
    // before the first check box column.
    const auto sideLabel = [&layout](const char* text, int y, LabelAlign align, bool bold) {
        PanelLabel label = RowLabel(text, y, bold);
        label.x = align == LabelAlign::Left ? 3300 : 3500;
        label.width = 3000;
        label.align = align;
        layout.labels.push_back(std::move(label));
    };
    sideLabel("INCOME SOURCES", 2000, LabelAlign::Left, true);
    sideLabel("(Method Used To Determine Income)", 2250, LabelAlign::Left, false);
    sideLabel("Parent Financial Statement", 2600, LabelAlign::Right, false);
    sideLabel("Other Sources", 2950, LabelAlign::Right, false);
    // One right-aligned heading spans 5300 to 8100 over both check box columns.
    PanelLabel columns = Heading("Noncustodial    Custodial", 5300, 2250, 2800);
    columns.align = LabelAlign::Right;
    layout.labels.push_back(std::move(columns));

    layout.checkBoxes.push_back({1, "Parent Financial Statement noncustodial", 6700, 2560, 200,
                                 FlagOf(Party::NC, &PartyDetails::incomeFromFinancialStatement)});
    layout.checkBoxes.push_back({2, "Parent Financial Statement custodial", 7700, 2560, 200,
                                 FlagOf(Party::C, &PartyDetails::incomeFromFinancialStatement)});
    layout.checkBoxes.push_back({3, "Other Sources noncustodial", 6700, 2900, 200,
                                 FlagOf(Party::NC, &PartyDetails::incomeFromOtherSources)});
    layout.checkBoxes.push_back({4, "Other Sources custodial", 7700, 2900, 200,
                                 FlagOf(Party::C, &PartyDetails::incomeFromOtherSources)});
    return layout;
}

// The entry fields have no value function, so they show empty text and WriteFieldValue leaves
// FormsInfo unchanged; the child commands read them into a QualifiedDependentChild. The drop-downs
// list "No" before "Yes", and the list box is the panel's only one, numbered 1.
FormsPanelLayout QualifiedChildrenLayout() {
    FormsPanelLayout layout;
    PanelLabel title;
    title.text = "QUALIFIED ADDITONAL DEPENDENT CHILDREN INFORMATION\nThis information appears only on Form 2.";
    title.x = 3100;
    title.y = 450;
    title.width = 6300;  // centred across the panel up to the window's edge
    title.height = 500;
    title.align = LabelAlign::Centre;
    title.bold = true;
    layout.labels.push_back(std::move(title));

    const auto entryLabel = [&layout](const char* text, int y) {
        PanelLabel label = RowLabel(text, y);
        label.x = 3100;
        label.width = 3000;
        layout.labels.push_back(std::move(label));
    };
    constexpr int kEntryX = 6250;
    constexpr int kFirstEntryY = 1150;
    entryLabel("Name", kFirstEntryY);
    PanelTextField name = Field(1, "Name", kEntryX, kFirstEntryY, 2000, {});
    name.maxLength = 23;
    layout.textFields.push_back(std::move(name));
    entryLabel("Date of Birth (mm/dd/yy)", kFirstEntryY + kRowStep);
    PanelTextField birth = Field(2, "Date of Birth (mm/dd/yy)", kEntryX, kFirstEntryY + kRowStep, 1000, {});
    birth.maxLength = 8;
    birth.dateEntry = true;
    layout.textFields.push_back(std::move(birth));

    const std::array<const char*, 4> questions = {"Court or Administrative Order?", "In Court Statement and Consent?",
                                                  "Paternity Affidavit?", "Was this child born during the marriage?"};
    for (int i = 0; i < 4; ++i) {
        // The four questions follow the two entry rows: y runs from 1150 + 2 * 350 = 1850 to 1150
        // + 5 * 350 = 2900.
        const int y = kFirstEntryY + (i + 2) * kRowStep;
        entryLabel(questions[i], y);
        layout.dropDowns.push_back({i + 1, questions[i], kEntryX, y, 800, {"No", "Yes"}});
    }
    layout.buttons.push_back({2, "Add Child", kEntryX, 3300, 1200, FormsCommand::AddChild});
    layout.buttons.push_back({3, "Clear", kEntryX, 3650, 1200, FormsCommand::ClearChild});
    layout.listBoxes.push_back({1, "Qualified additional dependent children", 3500, 5000, 5000, 1000});
    layout.buttons.push_back({4, "Remove", 3500, 6000, 1000, FormsCommand::RemoveChild});
    return layout;
}

// Two fields, numbered 1 and 2, edit copyTo[0] and copyTo[1] through an index captured by each
// lambda.
FormsPanelLayout CopyToLayout() {
    FormsPanelLayout layout;
    PanelLabel note;
    note.text = "If you 'carbon copy' or 'cc' other parties, you can enter two of these people or offices here.";
    note.x = 3900;
    note.y = 450;
    note.width = 4800;
    note.height = 600;
    note.align = LabelAlign::Left;
    note.wraps = true;
    layout.labels.push_back(std::move(note));
    for (int i = 0; i < 2; ++i) {
        const std::string label = i == 0 ? "Copy to #1" : "Copy to #2";
        const int y = 1200 + i * kRowStep;
        PanelLabel caption = RowLabel(label, y);
        caption.width = 1950;  // ends just before the fields at 5100
        layout.labels.push_back(std::move(caption));
        layout.textFields.push_back(Field(i + 1, label, 5100, y, kFieldWidth,
                                          [i](FormsInfo& forms) -> std::string& { return forms.copyTo[i]; }));
    }
    return layout;
}

}  // namespace

// A row outside 0 to 31 shows empty text and builds the empty panel.
std::string FormsSectionRowText(int row) { return ValidRow(row) ? kRows[row].text : ""; }

FormsPanel FormsPanelOfRow(int row) { return ValidRow(row) ? kRows[row].panel : FormsPanel::Empty; }

// With current row 8 (Exhibit #) and row 10 (Case Notes), both are in group 1, so the result is
// false. Going from row 10 to row 12 gives true, as does going from -1 to any row.
bool FormsRowChangesPanel(int currentRow, int row) {
    if (row == currentRow) return false;
    if (ValidRow(currentRow) && ValidRow(row) && kRows[row].group != 0 && kRows[row].group == kRows[currentRow].group) {
        return false;
    }
    return true;
}

// The empty panel has no controls. The return after the switch covers a value outside the enum.
FormsPanelLayout LayoutOfPanel(FormsPanel panel) {
    switch (panel) {
        case FormsPanel::Empty: return {};
        case FormsPanel::CommonDescription:
        case FormsPanel::WorksheetForm1Description:
        case FormsPanel::WorksheetForm2Description:
        case FormsPanel::CoverPageDescription: return DescriptionLayout(panel);
        case FormsPanel::Roles: return RolesLayout();
        case FormsPanel::ParentInformation: return ParentInformationLayout();
        case FormsPanel::Employers: return EmployersLayout();
        case FormsPanel::Lawyer: return LawyerLayout();
        case FormsPanel::LawFirm: return LawFirmLayout();
        case FormsPanel::CourtData: return CourtDataLayout();
        case FormsPanel::WorksheetForm1: return WorksheetForm1Layout();
        case FormsPanel::WorksheetForm2: return WorksheetForm2Layout();
        case FormsPanel::QualifiedChildren: return QualifiedChildrenLayout();
        case FormsPanel::CopyTo: return CopyToLayout();
    }
    return {};
}

// The accessor takes a non-const FormsInfo, so reading goes through a copy and leaves `forms`
// untouched. A field without an accessor shows empty text.
std::string ShownValue(const PanelTextField& field, const FormsInfo& forms) {
    // The layout names values by a writable reference: it reads a copy.
    FormsInfo read = forms;
    return field.value ? field.value(read) : std::string();
}

// A flag of 2 or -1 shows unticked; only 1 ticks the box.
bool FlagValue(const PanelCheckBox& box, const FormsInfo& forms) {
    FormsInfo read = forms;
    return box.flag && box.flag(read) == 1;
}

// Stores only 0 or 1, the values FlagValue tells apart.
void WriteFlagValue(const PanelCheckBox& box, FormsInfo& forms, bool on) {
    if (box.flag) box.flag(forms) = on ? 1 : 0;
}

// Entry fields with no accessor write nothing.
void WriteFieldValue(const PanelTextField& field, FormsInfo& forms, std::string_view text) {
    if (!field.value) return;
    field.value(forms) = field.multiLine ? std::string(text) : OneLineValue(text);
}

// "a\r\nb" becomes "a b", because the CR is skipped and the LF turns into a space. "a\n\nb"
// becomes "a  b", because each break counts separately.
std::string OneLineValue(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one space
        line += (text[i] == '\r' || text[i] == '\n') ? ' ' : text[i];
    }
    return line;
}

}  // namespace qm
