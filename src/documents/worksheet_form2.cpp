/*
 * Builds the RTF text of the second guidelines worksheet for one case through a chain of free
 * functions that all add to one RtfWriter in a fixed order. The parents sit side by side,
 * noncustodial on the left and custodial on the right, and annual results are divided by 12 to
 * give monthly figures. The guideline, the visitation adjustment and the fewer-children rows come
 * from the results and from input.fewerChildren. The qualified-children table is cut out of
 * fixed-column text lines. SupportFromResults and FewerChildrenCounts package one pass's results
 * and list the smaller child counts.
 */
#include "documents/worksheet_form2.h"

#include <string_view>

#include "documents/document_text.h"
#include "documents/rtf_text.h"
#include "documents/rtf_writer.h"
#include "documents/visitation_adjustment.h"
#include "text/amount_text.h"
#include "text/fixed_columns.h"
#include "text/number_masks.h"
#include "text/plain_number.h"
#include "text/upper_case_text.h"

namespace qm {
namespace {

// Tab stops of the two-column rows: right at 4400, left at 4800, right at 9100.
const TabStops kTwoColumns = TabStops().Right(4400).Left(4800).Right(9100);
const TabStops kSectionValue = TabStops().Left(360).Right(6200);
// A blank lead, then the item letter at 720, the label, and the figure right-aligned at 6000.
const TabStops kVisitationRow = TabStops().Left(360).Left(720).Right(6000);
// Close left stops for the staircase of question headings in section IX.
const TabStops kQualifiedChildHeading = TabStops().Left(4300).Left(4500).Left(4700).Left(4900).Left(5020);
// Where the custodial column starts, in two-column text rows.
const TabStops kColumn = LeftTab(4800);

// Converts an annual amount to monthly, so 30,000 a year shows as 2,500.
std::string MonthlyOf(double annual) { return Grouped(annual / 12.0); }
// Takes a monthly amount and leaves the conversion to weekly to WeeklyAmount.
std::string WeeklyOf(double monthly) { return Dollar(WeeklyAmount(monthly)); }
std::string Underscores(std::size_t n) { return std::string(n, '_'); }

// A result flag is on when it holds 1.
bool IsSet(const ResultValue& flag) { return static_cast<double>(flag) == 1.0; }

// The cast truncates any fractional reading toward zero.
int ChildrenCount(const CaseRecord& caseRecord) {
    return static_cast<int>(LeadingNumber(caseRecord.childrenForSupport));
}

// Prints the title with an optional exhibit note, the worksheet date, and the docket and
// dependents on one line split at the column stop. A blank font row ends the heading.
void WriteHeading(RtfWriter& w, const CaseRecord& c) {
    const FormsInfo& f = c.forms;
    w.HeaderRun("\\fs20");
    w.Words("\\qc \\fs20\\f0").Text("CHILD SUPPORT GUIDELINES WORKSHEET");
    if (const std::string exhibit = ExhibitNote(f); !exhibit.empty()) w.Text("    " + exhibit);
    w.Par().EndLine();
    w.Words("\\qc").Value(f.worksheetDate).Par().EndLine();
    w.Paragraph(kColumn).Words("\\ql").Reset().Text("Docket No: " + f.docketNumber).Tab()
        .Text("Dependents: " + f.dependents).Par().EndLine();
    w.FontRow().Par().EndLine();
}

// Prints the gross income at the top of each column, then the names, the income-method boxes, the
// gross monthly income and the Deductions captions. The noncustodial parent is always on the left.
void WriteIncome(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    const FormsInfo& f = c.forms;

    w.Paragraph(kTwoColumns).Reset()
        .Cells({"Noncustodial Parent Income:", Dollar(nc.guidelineGrossIncome), "Custodial Parent Income:",
                Dollar(cp.guidelineGrossIncome)})
        .Par().Par().EndLine();
    w.Paragraph(kColumn).Reset()
        .Cells({"Name: " + c.parent(Party::NC).name, "Name: " + c.parent(Party::C).name + " " + Underscores(80)})
        .Par().EndLine();
    w.Paragraph(kColumn).Cells({"Method(s) Used to Determine Income", "Method(s) Used to Determine Income"})
        .Par().EndLine();
    // The box gets an X only for a flag of exactly 1; any other value leaves it blank.
    const auto mark = [](int flag) { return std::string(flag == 1 ? "X" : " "); };
    const PartyDetails& ncd = f.party(Party::NC);
    const PartyDetails& cd = f.party(Party::C);
    w.FontRow(kColumn)
        .Cells({"(" + mark(ncd.incomeFromFinancialStatement) + ")  Parent's Financial Statement",
                "(" + mark(cd.incomeFromFinancialStatement) + ")  Parent's Financial Statement"})
        .Par().Words(" ").EndLine();
    w.FontRow(kColumn)
        .Cells({"(" + mark(ncd.incomeFromOtherSources) + ")  Other Sources (Net)",
                "(" + mark(cd.incomeFromOtherSources) + ")  Other Sources (Net)"})
        .Par().Par().EndLine();
    // Monthly gross is the annual guideline gross divided by 12, the same figure as the top line.
    w.Paragraph(kTwoColumns)
        .Cells({"Total Gross Monthly Income:", Dollar(nc.guidelineGrossIncome / 12.0), "Total Gross Monthly Income:",
                Dollar(cp.guidelineGrossIncome / 12.0)})
        .Par().Par().EndLine();
    w.FontRow(kColumn).Cells({" Deductions:", "Deductions:"}).Par().Par().EndLine();
}

// Each deduction row sets the noncustodial figure in the left column beside the custodial one on
// the right. Computed taxes and typed amounts are both treated as annual and shown divided by 12.
void WriteDeductions(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    const ParentInputs& nci = c.parent(Party::NC);
    const ParentInputs& ci = c.parent(Party::C);
    // The label in both columns, each with its parent's figure.
    const auto figures = [&w](std::string_view label, const std::string& ncFigure, const std::string& cFigure) {
        // Only the left label gets a leading space.
        w.FontRow(kTwoColumns).Cells({" " + std::string(label), ncFigure, label, cFigure}).Par().Par().EndLine();
    };
    const auto row = [&](std::string_view label, double ncAnnual, double cAnnual) {
        figures(label, MonthlyOf(ncAnnual), MonthlyOf(cAnnual));
    };
    // A label too long for one line begins on a caption line of its own.
    const auto caption = [&w](std::string_view text) {
        w.FontRow(kColumn).Cells({" " + std::string(text), text}).Par().EndLine();
    };
    const auto entered = [](const std::string& amount) { return LeadingNumber(amount); };

    row("Federal Income Tax:", nc.federalTax, cp.federalTax);
    row("State Income Tax:", nc.stateTax, cp.stateTax);
    row("Social Security:", nc.ficaTax, cp.ficaTax);
    // Typed amounts are read through LeadingNumber and treated as annual, like the computed taxes.
    row("Union Dues:", entered(nci.unionDues), entered(ci.unionDues));
    row("Mandatory Pension:", entered(nci.mandatoryPension), entered(ci.mandatoryPension));
    row("Dependent Health Insurance:", entered(nci.medicalInsurance), entered(ci.medicalInsurance));
    // Long labels print as caption lines, and the last piece of the label goes on the row that
    // holds the figures.
    caption("Individual Health Coverage");
    caption("or Expense Deductions (not");
    row("to exceed $25.00/month):", entered(nci.unreimbursedMedical), entered(ci.unreimbursedMedical));
    caption("Prior Court-Ordered Child");
    caption("Support or Alimony");
    // Prior child support and alimony are added into one figure per parent, while prior medical
    // support gets its own row.
    row("Obligation (if paid):", entered(nci.priorChildSupport) + entered(nci.priorSpousalSupport),
        entered(ci.priorChildSupport) + entered(ci.priorSpousalSupport));
    caption("Prior Court-Ordered Medical");
    row("Support (if paid):", entered(nci.priorMedicalSupport), entered(ci.priorMedicalSupport));

    // Only the custodial column has a child care line.
    w.FontRow(kColumn).Cells({" Qualified Additional", "Actual Child Care Expense"}).Par().EndLine();
    // The noncustodial parent's qualified-dependents figure shares its line with the custodial
    // child care caption.
    w.FontRow(TabStops().Right(4400).Left(4800))
        .Cells({" Dependents Deduction:", MonthlyOf(nc.additionalDependentsDeduction), "Due to Employment (less the"})
        .Par().EndLine();
    const TabStops custodialFigure = TabStops().Left(4800).Right(9100);
    // The custodial side shows the net child care expense per month, then its own
    // qualified-dependents deduction.
    w.FontRow(custodialFigure).Cells({"", "appropriate inc. tax credit):", MonthlyOf(cp.netChildCareExpense)})
        .Par().Par().EndLine();
    w.FontRow(kColumn).Cells({"", "Qualified Additional"}).Par().EndLine();
    w.FontRow(custodialFigure).Cells({"", "Dependents Deduction:", MonthlyOf(cp.additionalDependentsDeduction)})
        .Par().Par().EndLine();
    // Refundable credits add to the income.
    const auto credit = [&](std::string_view label, ResultValue PartyResults::*field) {
        // The member pointer picks the same field from both parents; each value is divided by 12
        // and shown with the plus mask.
        figures(label, FormatNumber(nc.*field / 12.0, Mask::PlusGrouped),
                FormatNumber(cp.*field / 12.0, Mask::PlusGrouped));
    };
    credit("Earned Income Credit:", &PartyResults::federalEic);
    // The row prints when either parent has a positive credit, and then both parents' values
    // appear.
    if (nc.additionalChildTaxCredit > 0 || cp.additionalChildTaxCredit > 0) {
        credit("Additional Child Tax Credit:", &PartyResults::additionalChildTaxCredit);
    }
    figures("Total Net Monthly Income:", Dollar(nc.netMonthlyIncome), Dollar(cp.netMonthlyIncome));
}

void WriteSectionsOneToFour(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const double ncm = r.of(Party::NC).netMonthlyIncome;
    w.FontRow(kSectionValue).Cells({" I.", "Noncustodial Parent's Total Net Monthly Income:", Dollar(ncm)})
        .Par().EndLine();
    w.FontRow(kSectionValue)
        .Cells({"", "Custodial Parent's Total Net Monthly Income:", Dollar(r.of(Party::C).netMonthlyIncome)})
        .Par().EndLine();
    w.FontRow(LeftTab(360)).Cells({" II.", "Number of Children for Whom Support is Sought: " + c.childrenForSupport})
        .Par().EndLine();
    w.FontRow(kSectionValue)
        .Cells({" III.", "Guidelines Percentage/Specified Dollar Amount:", Dollar(r.guidelineSupport)})
        .Par().EndLine();
    w.Page();
    w.Words("\\plain\\f0\\fs20 \\qc").Text("CHILD SUPPORT GUIDELINES WORKSHEET (continued)").Par().Par().EndLine();

    std::string support = Dollar(r.guidelineSupport);
    // A value of exactly 1 in either flag marks the equation's result as the minimum.
    if (IsSet(r.minimumSupportApplied) || IsSet(r.beyondGuidelines)) support += " (minimum)";
    w.Paragraph(TabStops().Left(360).Left(1500).Left(2000).Left(3800).Left(4500)).Words("\\plain\\f0\\fs20\\ql")
        .Cells({"IV.", " " + PlainNumber(r.guidelinePercentage * 100.0) + "%", "X", Dollar(ncm), "=", support});
    if (c.showWeeklyAmountOnForm1) {
        // The weekly figure continues the same equation line before the paragraph is closed.
        w.Text(" per month or " + WeeklyOf(r.guidelineSupport) + " per week").Par();
    }
    w.Par().EndLine();
    // The two caption rows under the equation name its three terms.
    w.Paragraph(TabStops().Left(360).Left(2000).Left(4500)).FontReset()
        .Cells({"", "Percentage", "Noncustodial Parent's", "Guideline Amount"}).Par().EndLine();
    w.Paragraph(TabStops().Left(2000).Left(4500)).Reset()
        .Cells({"", "Net Monthly Income", "of Child Support"}).Par().Par().EndLine();
}

// Section V. There is no adjustment when the band has no rate or minimum support was applied.
// Otherwise it prints steps A to E, with the child count from ChildrenCount.
void WriteVisitation(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const std::string title = "Extraordinary Visitation Adjustment";
    const auto rate = VisitationRate(c.visitationBand);
    if (!rate || IsSet(r.minimumSupportApplied)) {
        w.Paragraph(LeftTab(360)).FontReset().Cells({"V.", title + " - None"}).Par().Par().EndLine();
        return;
    }
    w.Paragraph(LeftTab(360)).FontReset().Cells({"V.", title}).Par().Par().EndLine();
    const double support = r.guidelineSupport;
    const AdjustedSupport adjusted = AdjustForVisitation(support, *rate, ChildrenCount(c));
    const TabStops figureOnly = TabStops().Left(720).Right(6000);
    w.FontRow(kVisitationRow).Cells({"", "A.", "Guideline amount of child support", Dollar(support)}).Par().EndLine();
    w.FontRow(TabStops().Left(360).Left(720)).Cells({"", "B.", "Number of court-ordered visitation overnights"})
        .Par().EndLine();
    w.FontRow(figureOnly).Cells({"", "with the non-custodial parent:"}).Tab().Value(c.visitationBand).Par().EndLine();
    w.FontRow(kVisitationRow)
        .Cells({"", "C.", "Extraordinary Visitation Adjustment Percentage:", FormatNumber(*rate, Mask::Percent)})
        .Par().EndLine();
    // D is support times rate, for example 500.00 at 0.15 gives 75.00; E is the amount
    // AdjustForVisitation returned.
    w.FontRow(kVisitationRow).Cells({"", "D.", "Extraordinary Visitation Adjustment", Dollar(support * *rate)})
        .Par().EndLine();
    w.FontRow(kVisitationRow).Cells({"", "E.", "Guideline Monthly Amount - Adjusted", Dollar(adjusted.amount)})
        .Par().EndLine();
    // The minimum note follows E in the same paragraph.
    if (adjusted.raisedToMinimum) w.Text(" (Minimum)").Par();
    if (c.showWeeklyAmountOnForm1) {
        w.FontRow(figureOnly).Cells({"", "Guideline Weekly Amount - Adjusted", WeeklyOf(adjusted.amount)})
            .Par().EndLine();
    }
    w.FontRow().Par().EndLine();
}

// Writes one section VIII row for a smaller child count: its percentage and the equation with the
// noncustodial net income. The adjusted amount follows a slash when a visitation rate exists and
// minimum support was not applied at that count. The first row opens with a font row and adds
// extra line ends; later rows open their own paragraph.
void WriteFewerChildrenRow(RtfWriter& w, const CaseRecord& c, const SupportAtCount& row, bool first) {
    const std::string percent = PlainNumber(row.guidelinePercentage * 100.0);
    const std::string count = std::to_string(row.children);
    if (first) {
        w.FontRow(TabStops().Left(720).Left(2000))
            .Cells({"", "Number of children:  " + count, " Guideline Percentage:  " + percent + "%"})
            .Par().Par().EndLine();
    } else {
        w.Paragraph(TabStops().Left(360).Left(2000)).EndLine();
        w.FontReset().Cells({"", "Number of children:  " + count, "Guideline Percentage:  " + percent + "%"})
            .Par().Par().EndLine();
    }
    // The first row's pieces are on lines of their own.
    const auto endFirst = [&] {
        // Adds a bare line end only for the first row, after the equation and after the minimum
        // note.
        if (first) w.EndLine();
    };
    w.Paragraph(TabStops().Left(720).Left(1500).Left(2000).Left(4000).Right(5500))
        .Cells({"", percent + "%", "X", Dollar(row.noncustodialNetMonthlyIncome), "=  ", Dollar(row.guidelineSupport)});
    endFirst();
    const auto rate = VisitationRate(c.visitationBand);
    if (!rate || row.minimumSupportApplied) {
        w.Par().EndLine();
    } else {
        // The adjustment uses this row's own support and child count, not the whole case's.
        const AdjustedSupport adjusted = AdjustForVisitation(row.guidelineSupport, *rate, row.children);
        w.Text("  /  " + Dollar(adjusted.amount) + " Adjusted").EndLine();
        if (adjusted.raisedToMinimum) {
            w.Text(" (minimum)");
            endFirst();
        }
        if (c.showWeeklyAmountOnForm1) w.Text(" (" + WeeklyOf(adjusted.amount) + " Weekly)").EndLine();
        w.Par().EndLine();
    }
    // The first row's second caption line keeps the tab stops of the line above, while later rows
    // set their own.
    w.Paragraph(TabStops().Left(720).Left(2000).Left(4300)).Words("\\plain\\f0\\fs20")
        .Cells({"", "Percentage", "Noncustodial Parent's", "Guideline Amount"}).Par().EndLine();
    if (first) {
        w.Words("\\plain\\f0\\fs20").Cells({"", "", "Net Monthly Income", "of Child Support"}).Par().Par().EndLine();
    } else {
        w.Paragraph(TabStops().Left(2000).Left(4300)).Words("\\plain\\f0\\fs20")
            .Cells({"", "Net Monthly Income", "of Child Support"}).Par().EndLine();
    }
}

// Sections VI to VIII print the deviations and the recommended amount as typed, then one row per
// entry in fewer, or "None".
void WriteSectionsSixToEight(RtfWriter& w, const CaseRecord& c, const std::vector<SupportAtCount>& fewer) {
    const TabStops section = LeftTab(360);
    w.FontRow(section).Cells({"VI.", "Deviations: " + c.forms.deviations}).Par().Par().EndLine();
    w.FontRow(section).Cells({"VII.", "Recommended Amount of Support: " + c.forms.requestedChildSupport})
        .Par().Par().EndLine();

    w.FontRow(section).Cells({"VIII.", "Changes in Support Obligation as Number of Children Entitled"}).Par().EndLine();
    w.Paragraph(section).Reset().Cells({"", "to Support Changes (Based on present income guidelines):"})
        .Par().Par().EndLine();
    if (fewer.empty()) {
        w.Paragraph(LeftTab(720)).Words("\\plain\\f0\\fs20").Cells({"", "None"}).Par().EndLine();
    }
    // Only index 0 gets the first-row layout.
    for (std::size_t i = 0; i < fewer.size(); ++i) WriteFewerChildrenRow(w, c, fewer[i], i == 0);
    w.Par().EndLine();
}

// A qualified child line: the name before the date, the date as the eight
// characters that begin two before the first "/", the four answers last.
void WriteQualifiedChild(RtfWriter& w, const std::string& line) {
    const std::size_t slash = ColumnOf(line, '/');
    // Without a usable "/" the date is read from its place in the layout.
    const std::size_t dateColumn = slash >= 3 ? slash - 2 : 25;
    // A slash at column 27 puts the date in columns 25 to 32 and the name in columns 1 to 24,
    // trimmed of spaces.
    const std::string name = TrimSpaces(ColumnText(line, 1, dateColumn - 1));
    const std::string date = ColumnText(line, dateColumn, 8);
    // The answers are the last eight characters, however long the name is.
    const std::string answers = LastCharacters(line, 8);
    w.Tab().Value(name).Tab().Value(date).Tab().Value(answers).Par().EndLine();
}

// Section IX prints a staircase heading, one question per line with a bar under each earlier
// question, then one line per typed child entry.
void WriteQualifiedChildren(RtfWriter& w, const CaseRecord& c) {
    w.FontRow(LeftTab(360)).Cells({"IX.", "Qualified Dependent Deduction:"}).Par().EndLine();
    const auto& children = c.forms.qualifiedDependentChildren;
    // With no entries, a note prints instead of the table.
    if (children.empty()) {
        w.Paragraph(LeftTab(720)).Par().Words(" ").Tab()
            .Text("(No information about Qualified Dependent children given)").Par().EndLine();
        return;
    }
    w.FontRow(kQualifiedChildHeading).Cells({"", "Is there a Court or Administrative Order?"}).Par();
    w.FontRow(kQualifiedChildHeading).Cells({"", "|", "In Court Statement or Consent?"}).Par();
    w.FontRow(kQualifiedChildHeading).Cells({"", "|", "|", "Paternity Affidavit?"}).Par();
    w.Words("\\pard\\f0\\fs20 ").Words(kQualifiedChildHeading.words())
        .Cells({"", "|", "|", "|", "Child Born During Marriage?"}).Par();
    w.FontRow(kQualifiedChildHeading).Cells({"", "|", "|", "|", "|"}).Par().EndLine();
    w.Paragraph(TabStops().Left(360).Left(3200).Left(4200)).EndLine();
    for (const std::string& line : children) WriteQualifiedChild(w, line);
}

// Prints the sworn statement and the affiant's signature, then a page break, the attorney
// certificate, two "Prepared by" lines and the footer.
void WriteStatementAndCertificate(RtfWriter& w, const CaseRecord& c) {
    const FormsInfo& f = c.forms;
    const std::string role = DocumentRepresentedRole(f);
    w.FontReset().Par().EndLine();
    w.FontReset().Text("STATE OF IOWA, COUNTY OF " + UpperCase(f.countyWhereFiling) + ":  ss:").Par().Par().EndLine();
    w.Paragraph(LeftTab(720)).Words("\\plain\\f0\\fs20").Tab()
        .Text("I, " + UpperCase(AffiantName(c)) +
              ", do hereby swear or affirm that the foregoing statement is true, complete and correct as I verily "
              "believe from all information available to me at this time.")
        .Par().Par().Par().Par().EndLine();
    w.FontRow(TabStops().Left(360).Left(4000)).Cells({"", "Date:  " + Underscores(24), Underscores(39)}).Par().EndLine();
    // Only the exact role "Respondent" prints (Respondent); any other role, an empty one included,
    // prints (Petitioner).
    w.Paragraph(LeftTab(6000)).Cells({"", role == "Respondent" ? "(Respondent)" : "(Petitioner)"}).Par().EndLine();
    w.FontReset().Page().EndLine();
    w.Words("\\plain\\f0\\fs20 \\qc").Text("CHILD SUPPORT GUIDELINES WORKSHEET (continued)").Par().Par().Par()
        .EndLine();
    w.Paragraph(LeftTab(720)).Words("\\plain\\f0\\fs20").Tab()
        .Text("The undersigned attorney for the " + role +
              " hereby certifies the foregoing Child Support Guidelines Worksheets were prepared by me or at my "
              "direction in good faith reliance upon information available to me at this time.")
        .Par().Par().Par().Par().EndLine();
    w.Text("Date:  " + Underscores(24) + std::string(18, ' ') + Underscores(39)).Par().EndLine();
    w.Row(LeftTab(5300)).Cells({"", "(Attorney for " + role + ")"}).Par().Par().Par().Par();
    w.Reset().Text("Prepared by:").Par().Par();
    // Two identical signature-and-date lines for the preparers.
    for (int i = 0; i < 2; ++i) {
        w.AdjoinedText(Underscores(31) + "       Date: " + Underscores(24)).Par().Par().Par();
    }
    w.Words("\\plain\\f0\\fs18").Text(" **Child Support Recovery Unit is not required to obtain signatures")
        .Par().Par().Par().Par().EndLine();
    w.FontRow().Words("\\qc").Text(Underscores(66)).Par().EndLine();
    w.Words("\\fs16\\f0").Text(kFooterText).Par().EndLine();
    // The closing brace is written last, and nothing may follow it.
    w.Words("}");
}

}  // namespace

// Captures one pass's results at a given child count in the shape WriteFewerChildrenRow prints.
// minimumSupportApplied is true only for a flag of exactly 1.
SupportAtCount SupportFromResults(int children, const CalcResults& results) {
    SupportAtCount s;
    s.children = children;
    s.guidelinePercentage = results.guidelinePercentage;
    s.noncustodialNetMonthlyIncome = results.of(Party::NC).netMonthlyIncome;
    s.guidelineSupport = results.guidelineSupport;
    s.minimumSupportApplied = IsSet(results.minimumSupportApplied);
    return s;
}

// Returns the next one or two smaller counts, never below 1: 4 gives 3 and 2, 3 gives 2 and 1, 2
// gives 1, and 1 or less gives none.
std::vector<int> FewerChildrenCounts(int children) {
    std::vector<int> counts;
    if (children - 1 >= 1) counts.push_back(children - 1);
    if (children - 1 != 1 && children - 2 >= 1) counts.push_back(children - 2);
    return counts;
}

// The write order is the printed order, and every section adds to the one writer whose text Take
// returns.
std::string ComposeWorksheetForm2(const DocumentInput& input) {
    const CaseRecord& caseRecord = input.caseRecord;
    const CalcResults& results = input.results;
    const std::vector<SupportAtCount>& fewerChildren = input.fewerChildren;
    RtfWriter w;
    WriteHeading(w, caseRecord);
    WriteIncome(w, caseRecord, results);
    WriteDeductions(w, caseRecord, results);
    WriteSectionsOneToFour(w, caseRecord, results);
    WriteVisitation(w, caseRecord, results);
    WriteSectionsSixToEight(w, caseRecord, fewerChildren);
    WriteQualifiedChildren(w, caseRecord);
    WriteStatementAndCertificate(w, caseRecord);
    return w.Take();
}

}  // namespace qm
