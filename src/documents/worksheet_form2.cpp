#include "documents/worksheet_form2.h"

#include <string_view>

#include "text/amount_text.h"
#include "text/number_masks.h"
#include "documents/document_parties.h"
#include "text/fixed_columns.h"
#include "text/plain_number.h"
#include "documents/rtf_text_builder.h"
#include "documents/rtf_text.h"
#include "documents/visitation_adjustment.h"
#include "text/upper_case_text.h"

namespace qm {
namespace {

constexpr const char* kReset = "\\plain\\f0\\fs20 ";
// Tab stops of the two-column rows: right at 4400, left at 4800, right at 9100.
constexpr const char* kTwoColumns = "\\tqr\\tx4400\\tx4800\\tqr\\tx9100";
constexpr const char* kSectionValue = "\\tx360\\tqr\\tx6200";
constexpr const char* kVisitationRow = "\\tx360\\tx720\\tqr\\tx6000";
constexpr const char* kQualifiedChildHeading = "\\tx4300\\tx4500\\tx4700\\tx4900\\tx5020";

std::string Dollar(double value) { return FormatNumber(value, Mask::Dollar); }
std::string MonthlyOf(double annual) { return FormatNumber(annual / 12.0, Mask::Grouped); }
std::string WeeklyOf(double monthly) { return Dollar(monthly * 12.0 / 52.0); }
std::string Typed(std::string_view value) { return RtfEscape(value); }
std::string Underscores(std::size_t n) { return std::string(n, '_'); }

// A result flag is on when it holds 1.
bool IsSet(const ResultValue& flag) { return static_cast<double>(flag) == 1.0; }

int ChildrenCount(const CaseRecord& caseRecord) {
    return static_cast<int>(LeadingNumber(caseRecord.childrenForSupport));
}

// Paragraphs with the usual character reset before their text.
class Form2Writer : public RtfTextBuilder {
public:
    void Row(std::string_view tabs, std::string_view text) {
        Paragraph(tabs, std::string(kReset) + std::string(text));
    }
};

void WriteHeading(Form2Writer& w, const CaseRecord& c) {
    const FormsInfo& f = c.forms;
    w.Append(kRtfHeader);
    w.Append(std::string("{\\fonttbl") + kRtfArialEntry + "}");
    w.Append(kRtfPageSetup);
    w.Append("\\fs20");

    std::string exhibitNote;
    const std::string role = DocumentRepresentedRole(f);
    if (!f.exhibitNumber.empty() && role == "Petitioner") {
        exhibitNote = "    Petitioner's Exhibit " + Typed(f.exhibitNumber);
    } else if (!f.exhibitNumber.empty() && role == "Respondent") {
        exhibitNote = "    Respondent's Exhibit " + Typed(f.exhibitNumber);
    }
    w.Line("\\qc \\fs20\\f0 CHILD SUPPORT GUIDELINES WORKSHEET" + exhibitNote + "\\par");
    w.Line("\\qc " + Typed(f.worksheetDate) + "\\par");
    w.Paragraph("\\tx4800\\ql", "\\plain\\fs20\\f0 Docket No: " + Typed(f.docketNumber) +
                                    "\\tab Dependents: " + Typed(f.dependents) + "\\par");
    w.Row("", "\\par");
}

void WriteIncome(Form2Writer& w, const CaseRecord& c, const CalcResults& r) {
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    const FormsInfo& f = c.forms;

    w.Paragraph(kTwoColumns, "\\plain\\fs20\\f0 Noncustodial Parent Income:\\tab " +
                                 Dollar(nc.guidelineGrossIncome) + "\\tab Custodial Parent Income:\\tab " +
                                 Dollar(cp.guidelineGrossIncome) + "\\par\\par");
    w.Paragraph("\\tx4800", "\\plain\\fs20\\f0 Name: " + Typed(c.parent(Party::NC).name) + "\\tab Name: " +
                                Typed(c.parent(Party::C).name) + " " + Underscores(80) + "\\par");
    w.Paragraph("\\tx4800", "Method(s) Used to Determine Income\\tab Method(s) Used to Determine Income\\par");
    const auto mark = [](int flag) { return std::string(flag == 1 ? "X" : " "); };
    const PartyDetails& ncd = f.party(Party::NC);
    const PartyDetails& cd = f.party(Party::C);
    w.Row("\\tx4800", "(" + mark(ncd.incomeFromFinancialStatement) + ")  Parent's Financial Statement\\tab (" +
                          mark(cd.incomeFromFinancialStatement) + ")  Parent's Financial Statement\\par ");
    w.Row("\\tx4800", "(" + mark(ncd.incomeFromOtherSources) + ")  Other Sources (Net)\\tab (" +
                          mark(cd.incomeFromOtherSources) + ")  Other Sources (Net)\\par\\par");
    w.Paragraph(kTwoColumns, "Total Gross Monthly Income:\\tab " + Dollar(nc.guidelineGrossIncome / 12.0) +
                                 "\\tab Total Gross Monthly Income:\\tab " +
                                 Dollar(cp.guidelineGrossIncome / 12.0) + "\\par\\par");
    w.Row("\\tx4800", " Deductions:\\tab Deductions:\\par\\par");
}

void WriteDeductions(Form2Writer& w, const CaseRecord& c, const CalcResults& r) {
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    const ParentInputs& nci = c.parent(Party::NC);
    const ParentInputs& ci = c.parent(Party::C);
    const auto row = [&w](std::string_view label, double ncAnnual, double cAnnual) {
        const std::string l(label);
        w.Row(kTwoColumns, " " + l + "\\tab " + MonthlyOf(ncAnnual) + "\\tab " + l + "\\tab " +
                               MonthlyOf(cAnnual) + "\\par\\par");
    };
    const auto caption = [&w](std::string_view text) { w.Row("\\tx4800", text); };
    const auto entered = [](const std::string& amount) { return LeadingNumber(amount); };

    row("Federal Income Tax:", nc.federalTax, cp.federalTax);
    row("State Income Tax:", nc.stateTax, cp.stateTax);
    row("Social Security:", nc.ficaTax, cp.ficaTax);
    row("Union Dues:", entered(nci.unionDues), entered(ci.unionDues));
    row("Mandatory Pension:", entered(nci.mandatoryPension), entered(ci.mandatoryPension));
    row("Dependent Health Insurance:", entered(nci.medicalInsurance), entered(ci.medicalInsurance));
    caption(" Individual Health Coverage\\tab Individual Health Coverage\\par");
    caption(" or Expense Deductions (not\\tab or Expense Deductions (not\\par");
    row("to exceed $25.00/month):", entered(nci.unreimbursedMedical), entered(ci.unreimbursedMedical));
    caption(" Prior Court-Ordered Child\\tab Prior Court-Ordered Child\\par");
    caption(" Support or Alimony\\tab Support or Alimony\\par");
    row("Obligation (if paid):", entered(nci.priorChildSupport) + entered(nci.priorSpousalSupport),
        entered(ci.priorChildSupport) + entered(ci.priorSpousalSupport));
    caption(" Prior Court-Ordered Medical\\tab Prior Court-Ordered Medical\\par");
    row("Support (if paid):", entered(nci.priorMedicalSupport), entered(ci.priorMedicalSupport));

    // Only the custodial column has a child care line.
    w.Row("\\tx4800", " Qualified Additional\\tab Actual Child Care Expense\\par");
    w.Row("\\tqr\\tx4400\\tx4800", " Dependents Deduction:\\tab " + MonthlyOf(nc.additionalDependentsDeduction) +
                                      "\\tab Due to Employment (less the\\par");
    w.Row("\\tx4800\\tqr\\tx9100",
          "\\tab appropriate inc. tax credit):\\tab " + MonthlyOf(cp.netChildCareExpense) + "\\par\\par");
    w.Row("\\tx4800", "\\tab Qualified Additional\\par");
    w.Row("\\tx4800\\tqr\\tx9100",
          "\\tab Dependents Deduction:\\tab " + MonthlyOf(cp.additionalDependentsDeduction) + "\\par\\par");
    w.Row(kTwoColumns, " Earned Income Credit:\\tab " + FormatNumber(nc.federalEic / 12.0, Mask::PlusGrouped) +
                           "\\tab Earned Income Credit:\\tab " +
                           FormatNumber(cp.federalEic / 12.0, Mask::PlusGrouped) + "\\par\\par");
    w.Row(kTwoColumns, " Total Net Monthly Income:\\tab " + Dollar(nc.netMonthlyIncome) +
                           "\\tab Total Net Monthly Income:\\tab " + Dollar(cp.netMonthlyIncome) + "\\par\\par");
}

void WriteSectionsOneToFour(Form2Writer& w, const CaseRecord& c, const CalcResults& r) {
    const double ncm = r.of(Party::NC).netMonthlyIncome;
    w.Row(kSectionValue, " I.\\tab Noncustodial Parent's Total Net Monthly Income:\\tab " + Dollar(ncm) + "\\par");
    w.Row(kSectionValue, "\\tab Custodial Parent's Total Net Monthly Income:\\tab " +
                             Dollar(r.of(Party::C).netMonthlyIncome) + "\\par");
    w.Row("\\tx360", " II.\\tab Number of Children for Whom Support is Sought: " + Typed(c.childrenForSupport) +
                         "\\par");
    w.Row(kSectionValue, " III.\\tab Guidelines Percentage/Specified Dollar Amount:\\tab " +
                             Dollar(r.guidelineSupport) + "\\par");
    w.Append("\\page");
    w.Line("\\plain\\f0\\fs20 \\qc CHILD SUPPORT GUIDELINES WORKSHEET (continued)\\par\\par");

    std::string equation = "\\plain\\f0\\fs20\\ql IV.\\tab  " + PlainNumber(r.guidelinePercentage * 100.0) +
                           "%\\tab X\\tab " + Dollar(ncm) + "\\tab =\\tab " + Dollar(r.guidelineSupport);
    if (IsSet(r.minimumSupportApplied) || IsSet(r.beyondGuidelines)) equation += " (minimum)";
    if (c.showWeeklyAmountOnForm1) equation += " per month or " + WeeklyOf(r.guidelineSupport) + " per week\\par";
    w.Paragraph("\\tx360\\tx1500\\tx2000\\tx3800\\tx4500", equation + "\\par");
    w.Paragraph("\\tx360\\tx2000\\tx4500",
                "\\plain\\f0\\fs20 \\tab Percentage\\tab Noncustodial Parent's\\tab Guideline Amount\\par");
    w.Paragraph("\\tx2000\\tx4500", "\\plain\\fs20\\f0 \\tab Net Monthly Income\\tab of Child Support\\par\\par");
}

void WriteVisitation(Form2Writer& w, const CaseRecord& c, const CalcResults& r) {
    const std::string title = "\\plain\\f0\\fs20 V.\\tab Extraordinary Visitation Adjustment";
    const auto rate = VisitationRate(c.visitationBand);
    if (!rate || IsSet(r.minimumSupportApplied)) {
        w.Paragraph("\\tx360", title + " - None\\par\\par");
        return;
    }
    w.Paragraph("\\tx360", title + "\\par\\par");
    const double support = r.guidelineSupport;
    const AdjustedSupport adjusted = AdjustForVisitation(support, *rate, ChildrenCount(c));
    w.Row(kVisitationRow, "\\tab A.\\tab Guideline amount of child support\\tab " + Dollar(support) + "\\par");
    w.Row("\\tx360\\tx720", "\\tab B.\\tab Number of court-ordered visitation overnights\\par");
    w.Row("\\tx720\\tqr\\tx6000", "\\tab with the non-custodial parent:\\tab " + Typed(c.visitationBand) + "\\par");
    w.Row(kVisitationRow, "\\tab C.\\tab Extraordinary Visitation Adjustment Percentage:\\tab " +
                              FormatNumber(*rate, Mask::Percent) + "\\par");
    w.Row(kVisitationRow, "\\tab D.\\tab Extraordinary Visitation Adjustment\\tab " + Dollar(support * *rate) +
                              "\\par");
    w.Row(kVisitationRow, "\\tab E.\\tab Guideline Monthly Amount - Adjusted\\tab " + Dollar(adjusted.amount) +
                              "\\par");
    if (adjusted.raisedToMinimum) w.Append(" (Minimum)\\par");
    if (c.showWeeklyAmountOnForm1) {
        w.Row("\\tx720\\tqr\\tx6000", "\\tab Guideline Weekly Amount - Adjusted\\tab " + WeeklyOf(adjusted.amount) +
                                          "\\par");
    }
    w.Row("", "\\par");
}

void WriteFewerChildrenRow(Form2Writer& w, const CaseRecord& c, const SupportAtCount& row, bool first) {
    const std::string crlfInFirst = first ? kCrLf : "";
    const std::string percent = PlainNumber(row.guidelinePercentage * 100.0);
    const std::string count = std::to_string(row.children);
    if (first) {
        w.Row("\\tx720\\tx2000", "\\tab Number of children:  " + count + "\\tab  Guideline Percentage:  " + percent +
                                     "%\\par\\par");
    } else {
        w.Line("\\pard \\tx360\\tx2000");
        w.Line(std::string(kReset) + "\\tab Number of children:  " + count + "\\tab Guideline Percentage:  " +
               percent + "%\\par\\par");
    }
    w.Append("\\pard \\tx720\\tx1500\\tx2000\\tx4000\\tqr\\tx5500\\tab " + percent + "%\\tab X\\tab " +
             Dollar(row.noncustodialNetMonthlyIncome) + "\\tab =  \\tab " + Dollar(row.guidelineSupport) +
             crlfInFirst);
    const auto rate = VisitationRate(c.visitationBand);
    if (!rate || row.minimumSupportApplied) {
        w.Line("\\par");
    } else {
        const AdjustedSupport adjusted = AdjustForVisitation(row.guidelineSupport, *rate, row.children);
        w.Line("  /  " + Dollar(adjusted.amount) + " Adjusted");
        if (adjusted.raisedToMinimum) w.Append(" (minimum)" + crlfInFirst);
        if (c.showWeeklyAmountOnForm1) w.Line(" (" + WeeklyOf(adjusted.amount) + " Weekly)");
        w.Line("\\par");
    }
    w.Paragraph("\\tx720\\tx2000\\tx4300",
                "\\plain\\f0\\fs20\\tab Percentage\\tab Noncustodial Parent's\\tab Guideline Amount\\par");
    if (first) {
        w.Line("\\plain\\f0\\fs20\\tab\\tab Net Monthly Income\\tab of Child Support\\par\\par");
    } else {
        w.Paragraph("\\tx2000\\tx4300", "\\plain\\f0\\fs20\\tab Net Monthly Income\\tab of Child Support\\par");
    }
}

void WriteSectionsSixToEight(Form2Writer& w, const CaseRecord& c, const std::vector<SupportAtCount>& fewer) {
    w.Row("\\tx360", "VI.\\tab Deviations: " + Typed(c.forms.deviations) + "\\par\\par");
    w.Row("\\tx360", "VII.\\tab Recommended Amount of Support: " + Typed(c.forms.requestedChildSupport) + "\\par\\par");

    w.Row("\\tx360", "VIII.\\tab Changes in Support Obligation as Number of Children Entitled\\par");
    w.Paragraph("\\tx360", "\\plain\\fs20\\f0 \\tab to Support Changes (Based on present income guidelines):\\par\\par");
    if (fewer.empty()) {
        w.Paragraph("\\tx720", "\\plain\\f0\\fs20\\tab None\\par");
    }
    for (std::size_t i = 0; i < fewer.size(); ++i) WriteFewerChildrenRow(w, c, fewer[i], i == 0);
    w.Line("\\par");
}

// A qualified child line: the name before the date, the date as the eight
// characters that begin two before the first "/", the four answers last.
void WriteQualifiedChild(Form2Writer& w, const std::string& line) {
    const std::size_t slash = ColumnOf(line, '/');
    // Without a usable "/" the date is read from its place in the layout.
    const std::size_t dateColumn = slash >= 3 ? slash - 2 : 25;
    const std::string name = TrimSpaces(ColumnText(line, 1, dateColumn - 1));
    const std::string date = ColumnText(line, dateColumn, 8);
    const std::string answers = LastCharacters(line, 8);
    w.Line("\\tab " + Typed(name) + "\\tab " + Typed(date) + "\\tab " + Typed(answers) + "\\par");
}

void WriteQualifiedChildren(Form2Writer& w, const CaseRecord& c) {
    w.Row("\\tx360", "IX.\\tab Qualified Dependent Deduction:\\par");
    const auto& children = c.forms.qualifiedDependentChildren;
    if (children.empty()) {
        w.Paragraph("\\tx720", "\\par \\tab (No information about Qualified Dependent children given)\\par");
        return;
    }
    const std::string heading = std::string("\\pard ") + kQualifiedChildHeading + kReset;
    w.Append(heading + "\\tab Is there a Court or Administrative Order?\\par");
    w.Append(heading + "\\tab |\\tab In Court Statement or Consent?\\par");
    w.Append(heading + "\\tab |\\tab |\\tab Paternity Affidavit?\\par");
    w.Append(std::string("\\pard\\f0\\fs20 ") + kQualifiedChildHeading +
             "\\tab |\\tab |\\tab |\\tab Child Born During Marriage?\\par");
    w.Line(heading + "\\tab |\\tab |\\tab |\\tab |\\par");
    w.Line("\\pard \\tx360\\tx3200\\tx4200");
    for (const std::string& line : children) WriteQualifiedChild(w, line);
}

void WriteStatementAndCertificate(Form2Writer& w, const CaseRecord& c) {
    const FormsInfo& f = c.forms;
    const std::string role = Typed(DocumentRepresentedRole(f));
    w.Line("\\plain\\f0\\fs20 \\par");
    w.Line("\\plain\\f0\\fs20 STATE OF IOWA, COUNTY OF " + Typed(UpperCase(f.countyWhereFiling)) + ":  ss:\\par\\par");
    w.Paragraph("\\tx720", "\\plain\\f0\\fs20\\tab I, " + Typed(UpperCase(AffiantName(c))) +
                               ", do hereby swear or affirm that the foregoing statement is true, complete and"
                               " correct as I verily believe from all information available to me at this"
                               " time.\\par\\par\\par\\par");
    w.Row("\\tx360\\tx4000", "\\tab Date:  " + Underscores(24) + "\\tab " + Underscores(39) + "\\par");
    w.Paragraph("\\tx6000",
                DocumentRepresentedRole(f) == "Respondent" ? "\\tab (Respondent)\\par" : "\\tab (Petitioner)\\par");
    w.Line(std::string(kReset) + "\\page");
    w.Line("\\plain\\f0\\fs20 \\qc CHILD SUPPORT GUIDELINES WORKSHEET (continued)\\par\\par\\par");
    w.Paragraph("\\tx720", "\\plain\\f0\\fs20\\tab The undersigned attorney for the " + role +
                               " hereby certifies the foregoing Child Support Guidelines Worksheets were"
                               " prepared by me or at my direction in good faith reliance upon information"
                               " available to me at this time.\\par\\par\\par\\par");
    w.Line("Date:  " + Underscores(24) + std::string(18, ' ') + Underscores(39) + "\\par");
    w.Append("\\pard \\tx5300\\plain\\fs20\\f0 \\tab (Attorney for " + role + ")\\par\\par\\par\\par");
    const std::string preparerLine = Underscores(31) + "       Date: " + Underscores(24) + "\\par\\par\\par";
    w.Append("\\plain\\fs20\\f0 Prepared by:\\par\\par" + preparerLine + preparerLine);
    w.Line("\\plain\\f0\\fs18  **Child Support Recovery Unit is not required to obtain signatures\\par\\par\\par\\par");
    w.Line(std::string("\\pard ") + kReset + "\\qc " + Underscores(66) + "\\par");
    w.Line(std::string("\\fs16\\f0 ") + kFooterText + "\\par");
    w.Append("}");
}

}  // namespace

SupportAtCount SupportFromResults(int children, const CalcResults& results) {
    SupportAtCount s;
    s.children = children;
    s.guidelinePercentage = results.guidelinePercentage;
    s.noncustodialNetMonthlyIncome = results.of(Party::NC).netMonthlyIncome;
    s.guidelineSupport = results.guidelineSupport;
    s.minimumSupportApplied = IsSet(results.minimumSupportApplied);
    return s;
}

std::vector<int> FewerChildrenCounts(int children) {
    std::vector<int> counts;
    if (children - 1 >= 1) counts.push_back(children - 1);
    if (children - 1 != 1 && children - 2 >= 1) counts.push_back(children - 2);
    return counts;
}

std::string ComposeWorksheetForm2(const DocumentInput& input) {
    const CaseRecord& caseRecord = input.caseRecord;
    const CalcResults& results = input.results;
    const std::vector<SupportAtCount>& fewerChildren = input.fewerChildren;
    Form2Writer w;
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
