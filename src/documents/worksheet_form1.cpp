#include "documents/worksheet_form1.h"

#include <optional>
#include <string_view>

#include "calc/support_rules.h"
#include "case/forms_info_ops.h"
#include "documents/document_text.h"
#include "documents/rtf_text.h"
#include "documents/rtf_writer.h"
#include "text/amount_text.h"
#include "text/number_masks.h"
#include "text/plain_number.h"
#include "text/upper_case_text.h"

namespace qm {
namespace {

// Only the exact text "Head of House" is expanded; any other status, an empty one included, prints
// as it was typed.
std::string FilingStatusText(const std::string& status) {
    return status == "Head of House" ? std::string("Head of Household") : status;
}

// A left stop for the item letter or label, then a right stop that aligns the figure, so Tabs(360,
// 8800) puts text at 360 and right-aligns the amount at 8800.
TabStops Tabs(int left, int right) { return TabStops().Left(left).Right(right); }

// One writer per document. Its members are references into the case and the results, so both must
// outlive it, and Compose returns the text gathered in w_.
class Form1Writer {
public:
    // Members are set up in declaration order, and petitioner_ and role_ read f_, so f_ must stay
    // declared before them.
    Form1Writer(const CaseRecord& caseRecord, const CalcResults& results)
        : results_(results),
          c_(caseRecord),
          f_(caseRecord.forms),
          petitioner_(PetitionerOf(f_)),
          role_(DocumentRepresentedRole(f_)) {}

    // Every Append call adds to the same w_, so changing the order of the calls changes the order
    // of the printed document.
    std::string Compose() {
        w_.HeaderLines("\\fs20 ");
        // This is worked out once so that both income headings share one layout, keyed on the
        // petitioner and not on each section's own party.
        const bool ncPetitioner = petitioner_ == Party::NC;
        AppendIncomeSection(petitioner_, true, ncPetitioner);
        AppendIncomeSection(Other(petitioner_), false, ncPetitioner);
        // When split custody is on, each parent's own percentage and amount print in place of the
        // single custodial and noncustodial calculation.
        if (c_.split.isOn()) {
            AppendSplitGuidelineSection();
        } else {
            AppendGuidelineSection();
        }
        AppendVisitationSection();
        AppendFindingsAndSignatures();
        return w_.Take();
    }

private:
    // A row with the usual reset, ended by "\par" and CR LF.
    void Line(const TabStops& tabs, std::initializer_list<std::string_view> cells) {
        w_.Row(tabs).Cells(cells).EndRow();
    }

    // "\fs6  \par": the small gap between the parts of a section.
    void Gap() { w_.Words("\\fs6").Text(" ").Par().EndLine(); }

    // Writes the title, the docket line and the section line for one income section. Only the
    // petitioner's heading carries the exhibit note. In the noncustodial-petitioner layout, the
    // respondent heading has no docket line and ends its title with two paragraph marks.
    void AppendHeading(bool petitionerSection, bool ncLayout, const std::string& name) {
        const std::string title = "CHILD SUPPORT GUIDELINES WORKSHEET";
        const std::string& docket = f_.docketNumber;
        // A docket of nothing printable counts as none.
        const bool noDocket = RtfEscape(docket).empty();
        const std::string exhibit = ExhibitNote(f_);
        // The name is upper-cased, and the PETITIONER or RESPONDENT label follows the section, not
        // the party.
        const std::string income = std::string("NET MONTHLY INCOME OF ") +
                                   (petitionerSection ? "PETITIONER, " : "RESPONDENT, ") + UpperCase(name);
        if (!ncLayout) {
            if (petitionerSection) {
                w_.Paragraph().Words("\\f20\\qc").EndLine();
                w_.Words("\\plain\\fs20\\f0\\f0 \\f0").Text(title);
                if (!exhibit.empty()) w_.Tab().Text(exhibit);
            } else {
                w_.Paragraph().Words("\\qc").EndLine();
                w_.Words("\\plain\\fs20\\f0 \\f0").Text(title);
            }
            w_.Par().EndLine();
            w_.Paragraph().Words("\\ql \\tqr \\tx7500");
            // With no printable docket the paragraph is still closed, which leaves a blank line
            // where the docket would go.
            if (!noDocket) w_.Words("\\plain\\fs20\\f0\\f0 ").Tab().Value(docket);
            w_.Par().EndLine();
            w_.Paragraph(LeftTab(360)).Words(petitionerSection ? "\\plain\\fs20\\f0\\f0 " : "\\plain\\fs20\\f0 ")
                .Cells({petitionerSection ? "I." : "II.", income}).EndRow();
            return;
        }
        if (petitionerSection) {
            w_.Words("\\pard\\qc\\f1\\b0\\fs20").Text(title);
            if (!exhibit.empty()) w_.Text("        " + exhibit);
            w_.Par().EndLine();
            // The same rule holds in the noncustodial-petitioner layout: the paragraph mark is
            // written either way.
            if (!noDocket) w_.Tab().Value(docket);
            w_.Par().EndLine();
            w_.Paragraph(LeftTab(360)).Reset().Cells({"I.", income}).EndRow();
        } else {
            w_.Paragraph().Words("\\f20\\qc").EndLine();
            w_.Words("\\plain\\f0").Text(title).Par().Par().EndLine();
            w_.Paragraph().Words("\\ql").Words(LeftTab(360).words()).Words("\\plain\\fs20\\f0\\f0 ")
                .Cells({"II.", income}).EndRow();
        }
    }

    // Writes parts A to E and the net income for one parent. Typed inputs come from c_, computed
    // figures from results_, and employer names from the forms. Each row goes through Line, Gap
    // separates the lettered parts, and the page break at the end puts the next section on a fresh
    // page.
    void AppendIncomeSection(Party p, bool petitionerSection, bool ncLayout) {
        const ParentInputs& in = c_.parent(p);
        const PartyResults& r = results_.of(p);
        const PartyDetails& details = f_.party(p);
        AppendHeading(petitionerSection, ncLayout, in.name);

        // A small \fs10 blank paragraph sets part A a little apart from the heading.
        w_.Words("\\fs10").Par().EndLine();
        Line(LeftTab(360), {"A.", "Sources and Amounts of Annual Income:"});
        // Each named employer gets an indented line of its own, and unnamed entries print nothing.
        for (const EmployerDetails& employer : details.employers) {
            if (!employer.name.empty()) w_.Row(LeftTab(720)).Tab().Value(employer.name).EndRow();
        }
        // This reads the first two entries directly, so employers must hold at least two. When
        // both names are empty, a blank line takes the place of the employer list.
        if (details.employers[0].name.empty() && details.employers[1].name.empty()) {
            w_.Par().EndLine();
        }
        // The total is the guideline gross income from results, not a sum of the employer lines,
        // which carry names only.
        Line(Tabs(5300, 8800), {"", "Total:", Dollar(r.guidelineGrossIncome)});
        Gap();

        const std::string status = FilingStatusText(in.filingStatus);
        Line(LeftTab(360), {"B.", "Federal Tax Deduction:"});
        w_.Paragraph().EndLine();
        Line(Tabs(360, 6880), {"", "Gross Annual Taxable Income: ", Dollar(r.federalGrossIncome)});
        Line(Tabs(720, 7000), {"", "-less 1/2 self-employment (FICA) tax: ", Less(r.halfSelfEmploymentTax)});
        Line(LeftTab(720), {"", "-less personal exemptions"});
        // The exemption count includes the parent, so one is taken off: a count of 3 prints "self
        // plus 2 dependents".
        Line(Tabs(1080, 7000), {"", "(self plus " + PlainNumber(r.exemptionCount - 1.0) + " dependents):",
                                Less(r.personalExemptions)});
        Line(LeftTab(720), {"", "-less standard deduction"});
        Line(Tabs(1080, 7000), {"", "filing as: " + status, Less(r.federalStandardDeduction)});
        // The row prints only when the deduction is nonzero and the case does not keep spousal
        // support taxable; failing either condition hides it.
        if (static_cast<double>(r.spousalSupportDeduction) != 0.0 && !c_.keepSpousalSupportTaxable) {
            Line(Tabs(720, 7000), {"", "-less spousal support: ", Less(r.spousalSupportDeduction)});
        }
        Line(Tabs(360, 6880), {"", "Net taxable income - federal:", Dollar(r.federalTaxableIncome)});
        // The extra federal credit is typed text that LeadingNumber reads from its numeric start,
        // and both credit rows appear only when that value is above zero.
        const double federalCredit = LeadingNumber(c_.creditsOf(p).additionalFederalCredit.amount);
        if (federalCredit > 0) {
            Line(Tabs(360, 4800), {"", "Beginning Federal Tax Liability:", Dollar(r.federalTaxBeforeCredits)});
            // Only the respondent section of the noncustodial-petitioner layout uses the plain
            // mask for the credit; every other section groups it.
            const Mask creditMask = ncLayout && !petitionerSection ? Mask::Plain : Mask::Grouped;
            Line(Tabs(720, 4940), {"", "less tax credits", Subtracted(federalCredit, creditMask)});
        }
        Line(Tabs(360, 8920), {"", "Final federal tax liability:", Less(r.federalTax)});
        Line(Tabs(360, 8800), {"", "Federal Earned Income Credit:", Grouped(r.federalEic)});
        // The row prints only for a positive credit, so zero or a negative value leaves no row.
        if (r.additionalChildTaxCredit > 0) {
            Line(Tabs(360, 8800), {"", "Additional Child Tax Credit:", Grouped(r.additionalChildTaxCredit)});
        }
        Gap();

        Line(LeftTab(360), {"C.", "State Tax Deduction:"});
        Line(Tabs(360, 6880), {"", "Gross Annual Taxable Income:", Dollar(r.stateGrossIncome)});
        Line(Tabs(720, 7000), {"", "less 1/2 self employment (FICA) tax:", Less(r.halfSelfEmploymentTax)});
        Line(Tabs(720, 7000), {"", "less federal tax liability:", Less(r.federalTax)});
        Line(LeftTab(720), {"", "less state standard deduction"});
        Line(Tabs(1080, 7000), {"", "filing as: " + status, Less(r.stateStandardDeduction)});
        Line(Tabs(360, 6880), {"", "Net taxable income - state:", Dollar(r.stateTaxableIncome)});
        Line(Tabs(360, 4800), {"", "State tax liability (tables):", Dollar(r.stateTableTax)});
        Line(Tabs(720, 4920), {"", "less pers/dep. credits:", Less(r.statePersonalCredits)});
        Line(Tabs(720, 4920), {"", "less earned income credit:", Less(r.stateEic)});
        Line(Tabs(720, 4800), {"", "plus school district surtax:", Grouped(r.schoolSurtax)});
        // The typed state credit is not parsed as a number. Empty text prints <0.00>, and any
        // other text is formatted with the grouped mask inside angle brackets.
        const std::string& stateCredit = c_.creditsOf(p).additionalStateCredit.amount;
        Line(Tabs(720, 4920), {"", "less tax credits",
                               "<" + (stateCredit.empty() ? std::string("0.00")
                                                          : FormatText(stateCredit, Mask::Grouped)) + ">"});
        Line(Tabs(360, 8920), {"", "Final state tax liability:", Less(r.stateTax)});
        Gap();

        Line(LeftTab(360), {"D.", "Social Security and Medicare Tax Ded.:"});
        Line(Tabs(360, 6880), {"", "Annual earned income:", Dollar(r.ficaIncome)});
        // This prints the gap between guideline gross and FICA income, so 52,000 and 48,000 show
        // 4,000 not subject to FICA.
        Line(LeftTab(360), {"", "Income not subject to FICA:  " + Dollar(r.guidelineGrossIncome - r.ficaIncome)});
        Line(Tabs(360, 8920), {"", "Annual liability:", Less(r.ficaTax)});
        Gap();

        // Every Other Deductions row right-aligns at 8920 and shows its amount as a subtraction
        // through Less.
        auto deduction = [&](const std::string& label, double amount) {
            Line(Tabs(360, 8920), {"", label, Less(amount)});
        };
        Line(LeftTab(360), {"E.", "Other Deductions (annual basis):"});
        deduction("1. Union dues:", LeadingNumber(in.unionDues));
        deduction("2. Mandatory Pension:", LeadingNumber(in.mandatoryPension));
        deduction("3. Medical insurance premium:", LeadingNumber(in.medicalInsurance));
        deduction("4. Affiant's Unreimbursed Medical Expenses (up to $300)", LeadingNumber(in.unreimbursedMedical));
        deduction("5. Prior court-ordered child support obligations:", LeadingNumber(in.priorChildSupport));
        // Spousal and medical obligations share one row, so their two typed amounts are added
        // together.
        deduction("6. Court-ordered spousal / medical support obligations:",
                  LeadingNumber(in.priorSpousalSupport) + LeadingNumber(in.priorMedicalSupport));
        // The dependent count is placed in the label as typed, while the amount comes from the
        // calculation.
        deduction("7. Deductions for " + in.qualifiedAdditionalDependents + " additional qualified dependents:",
                  r.additionalDependentsDeduction);
        Line(Tabs(360, 6880), {"", "8. Child care expenses: (present action)", Dollar(r.childCareExpense)});
        Line(Tabs(720, 7000), {"", "less federal tax credits:", Less(r.federalChildCareCredit)});
        Line(Tabs(720, 7000), {"", "less state tax credits:", Less(r.stateChildCareCredit)});
        Line(Tabs(720, 7000), {"", "less state tax refund:", Less(r.stateChildCareRefund)});
        deduction("Net child care expenses:", r.netChildCareExpense);
        Gap();

        // A single right stop is used because these two rows have a label and a figure but no item
        // letter.
        const TabStops amount = TabStops().Right(8800);
        Line(amount, {"Net Annual Income:", Dollar(r.netAnnualIncome)});
        Line(amount, {std::string("Average Monthly Income: (") + (petitionerSection ? "Petitioner" : "Respondent") + ")",
                      Dollar(r.netMonthlyIncome)});
        // Each income section ends with a page break, so section II and section III each begin on
        // a new page.
        w_.Page().EndLine();
    }

    // In the non-split calculation, incomes are listed by custodial and noncustodial party, not by
    // petitioner and respondent. The child count, the percentage and the monthly amount follow.
    void AppendGuidelineSection() {
        const CalcResults& r = results_;
        Line(LeftTab(360), {"III.", "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT"});
        w_.Paragraph().Par().EndLine();
        Line(LeftTab(360), {"A.", "Custodial parent's net monthly income: " + Dollar(r.of(Party::C).netMonthlyIncome)});
        const TabStops tabs = Tabs(360, 5700);
        w_.Row(tabs).Cells({"", "Noncustodial parent's net monthly income:", Dollar(r.of(Party::NC).netMonthlyIncome)})
            .Par().Par().EndRow();
        w_.Row(LeftTab(360)).Cells({"B.", "Number of children for whom support is sought:  "})
            .Value(c_.childrenForSupport).Par().Par().EndRow();
        // The stored fraction is scaled to a percentage, so 0.25 prints as 25 after the X.
        Line(tabs, {"", "Guideline percentage", "X " + PlainNumber(r.guidelinePercentage * 100) + "%"});
        w_.Par().EndLine();
        Line(tabs, {"C.", "Guideline monthly amount of support", Dollar(r.guidelineSupport)});
        // The weekly line is optional and reuses the tab stops of the monthly row above it.
        if (c_.showWeeklyAmountOnForm1) {
            Line(tabs, {"", "Guideline weekly amount of support", Dollar(WeeklyAmount(r.guidelineSupport))});
        }
        w_.Par().EndLine();
    }

    // The split-custody calculation is labelled by petitioner and respondent. The lambdas map a
    // party to the split fields kept for the custodial or the noncustodial parent, so each figure
    // comes from whichever side petitioner_ names.
    void AppendSplitGuidelineSection() {
        const SplitCustody& split = c_.split;
        const Party respondent = Other(petitioner_);
        auto children = [&](Party p) -> const std::string& {
            return p == Party::C ? split.childrenWithCustodialParent : split.childrenWithNoncustodialParent;
        };
        auto percentage = [&](Party p) {
            return p == Party::C ? split.splitPercentageCustodial : split.splitPercentageNoncustodial;
        };
        auto amount = [&](Party p) {
            return p == Party::C ? split.splitSupportCustodial : split.splitSupportNoncustodial;
        };
        auto childText = [&](Party p) {
            // The plural is used only when the leading number is above 1: "2" gives "2 children"
            // and "1" gives "1 child".
            return children(p) + (LeadingNumber(children(p)) > 1 ? " children" : " child");
        };
        // The respondent's half of a two-column row continues its paragraph.
        auto respondentHalf = [&](std::string_view label, const std::string& figure) {
            w_.Words("\\plain\\f0\\fs20").Cells({"", label, "", figure}).Par().EndLine();
        };
        // One tab set serves both halves of a row, with the petitioner's figure aligned at 5500
        // and the respondent's at 7200.
        const TabStops twoColumns = TabStops().Left(360).Right(5500).Right(7200);

        Line(LeftTab(360), {"III.", "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT"});
        w_.Paragraph().Par().EndLine();
        Line(twoColumns, {"A.", "Petitioner's net monthly income:", Dollar(results_.of(petitioner_).netMonthlyIncome)});
        respondentHalf("Respondent's net monthly income:", Dollar(results_.of(respondent).netMonthlyIncome));
        Line(LeftTab(360), {"B.", "Number of children for whom support is sought:  (split custody)"});
        Line(LeftTab(360), {"", "Petitioner has " + childText(petitioner_) + ", Respondent has " + childText(respondent)});
        w_.Par().EndLine();
        Line(twoColumns, {"", "Petitioner's Guideline percentage", "X" + PlainNumber(percentage(petitioner_) * 100) + "%"});
        respondentHalf("Respondent's Guideline percentage", "X" + PlainNumber(percentage(respondent) * 100) + "%");
        w_.Par().EndLine();
        Line(Tabs(360, 5500), {"C.", "Petitioner's Guideline amount of support", Dollar(amount(petitioner_))});
        Line(Tabs(360, 7200), {"", "Respondent's Guideline amount of support", Dollar(amount(respondent))});
        // Any payer text other than "NC" or "C" prints no "owes" line. The net amount printed is
        // the stored text, not a new calculation.
        if (split.splitPayer == "NC" || split.splitPayer == "C") {
            const Party payer = split.splitPayer == "NC" ? Party::NC : Party::C;
            w_.Tab().Value(c_.parent(payer).name).Text(" owes ").Value(split.splitNetSupportText)
                .Text(" in monthly child support").Par().EndLine();
        }
        w_.Par().EndLine();
    }

    // Section IV. A band that begins with "0" means no adjustment. Otherwise the rate and the
    // adjusted amount come from the support rules, with the child count read from the typed text.
    void AppendVisitationSection() {
        const TabStops visitation = LeftTab(360);
        if (c_.visitationBand.starts_with("0")) {
            w_.Paragraph(visitation).Words("\\plain\\f0\\fs20").Cells({"IV.", "Extraordinary Visitation Adjustment - None"})
                .Par().Par().EndLine();
            return;
        }
        const double guideline = results_.guidelineSupport;
        const double rate = VisitationReductionRate(c_.visitationBand);
        // AdjustForVisitation can lift the amount to a minimum; raisedToMinimum reports that, and
        // it adds the starred note below.
        const AdjustedSupport adjustment = AdjustForVisitation(guideline, rate, LeadingNumber(c_.childrenForSupport));
        const double adjusted = adjustment.amount;

        const TabStops tabs = Tabs(360, 5700);
        w_.Paragraph(visitation).Row().Words("\\plain\\f0\\fs20").Cells({"IV.", "Extraordinary Visitation Adjustment"})
            .Par().Par().EndLine();
        w_.Row(tabs).Cells({"A.", " Guideline amount of child support", ""}).Words("\\f2").Text(Dollar(guideline)).EndRow();
        w_.Row(LeftTab(360))
            .Cells({"B.", " Number of court-ordered visitation overnights with the non-custodial parent: "})
            .Words("\\f2").Value(c_.visitationBand).EndRow();
        w_.Row(tabs).Cells({"C.", "Extraordinary Visitation Adjustment Percentage:", ""}).Words("\\f2")
            .Text(FormatNumber(rate, Mask::Percent)).EndRow();
        // D is the raw reduction, guideline times rate, so 500.00 at 0.15 prints 75.00. E prints
        // the adjusted amount, which need not be 425.00 when the minimum applied.
        Line(tabs, {"D.", "Extraordinary Visitation Adjustment:", Dollar(guideline * rate)});
        Line(tabs, {"E.", "Guideline Monthly Amount - Adjusted", Dollar(adjusted)});
        // The note and the weekly amount share one printed line.
        if (adjustment.raisedToMinimum) {
            w_.Paragraph(LeftTab(720)).Words("\\plain\\f0\\fs20")
                .Cells({"", "* Minimum child support under guidelines"}).EndLine();
        }
        if (c_.showWeeklyAmountOnForm1) {
            w_.Paragraph(tabs).Reset().Cells({"", "Guideline Weekly Amount - Adjusted", Dollar(WeeklyAmount(adjusted))})
                .EndLine();
        }
        w_.Par().EndLine();
    }

    // "Date: ____   ______" with its own reset, continuing the paragraph.
    void DateAndSignatureLine() {
        w_.Reset().Text(" Date: __________________         __________________________________________")
            .Par().EndLine();
    }

    // Prints the special findings, the sworn statement and the attorney certificate. Imputed and
    // estimated incomes list the respondent before the petitioner, and the affiant is the party in
    // the represented role.
    void AppendFindingsAndSignatures() {
        const PartyDetails& pet = f_.party(petitioner_);
        const PartyDetails& res = f_.party(Other(petitioner_));
        const TabStops findings = LeftTab(360);

        w_.Row(findings).Cells({"V.", "Special Findings"}).Par().EndRow();
        w_.Par().EndLine();
        w_.Row(findings).Cells({"A.", "Income imputed to Respondent:  "}).Value(res.imputedIncome).Par().Par().EndRow();
        w_.Row(findings).Cells({"", "Income imputed to Petitioner:  "}).Value(pet.imputedIncome).Par().Par().EndRow();
        w_.Row(findings).Cells({"B.", "Estimated income of Respondent:  "}).Value(res.estimatedIncome).Par().Par()
            .EndRow();
        w_.Row(findings).Cells({"", "Estimated income of Petitioner:  "}).Value(pet.estimatedIncome).EndRow();
        w_.Par().EndLine();
        Line(findings, {"C.", "Deviations made from Child Support Guidelines:"});
        // The deviations text gets an indented line only when something was entered, but the
        // heading always prints.
        if (!f_.deviations.empty()) w_.Row(LeftTab(720)).Tab().Value(f_.deviations).EndRow();
        w_.Par().EndLine();
        w_.Row(findings).Cells({"D.", "Requested amount of child support:  "}).Value(f_.requestedChildSupport).EndRow();
        w_.Par().EndLine();
        w_.Text(" STATE OF IOWA, COUNTY OF ").Value(UpperCase(f_.countyWhereFiling)).Text(":   ss:").Par().Par()
            .EndLine();

        // When no party holds the represented role, the affiant name stays empty and the sworn
        // sentence prints with nothing after "I, ".
        const std::optional<Party> affiantParty = PartyInRole(f_, role_);
        const std::string affiant = affiantParty ? c_.parent(*affiantParty).name : std::string();
        w_.Paragraph(LeftTab(1080)).Words("\\plain\\f0\\fs20").Tab().Text("I, ").Value(UpperCase(affiant))
            .Text(", do hereby swear or affirm that the foregoing statement is true, complete "
                  "and correct as I verily believe from all information available to me at this time.")
            .Par().Par().Par().EndRow();
        DateAndSignatureLine();
        w_.Paragraph(LeftTab(5000)).Words("\\plain\\f0\\fs20").Tab().Text("(").Value(role_).Text(")").Par().EndRow();
        w_.Par().Par().EndLine();
        w_.Paragraph(LeftTab(720)).Words("\\plain\\f0\\fs20").Tab().Text("The undersigned attorney for the ")
            .Value(role_)
            .Text(" hereby certifies that the foregoing Child Support Guidelines Worksheets were prepared by me or "
                  "at my direction in good faith reliance upon information available to me at this time.")
            .Par().Par().Par().EndRow();
        DateAndSignatureLine();
        std::string lawyer = f_.lawyerName;
        // The PIN is added after the lawyer's name only when one was entered.
        if (!f_.lawyerPin.empty()) lawyer += ", PIN# " + f_.lawyerPin;
        w_.Row(LeftTab(4000)).Tab().Value(lawyer).EndRow();
        w_.Row(LeftTab(4000)).Tab().Text("(Attorney for ").Value(role_).Text(")").EndRow();
        // The firm line prints only when a firm name was entered.
        if (!f_.firmName.empty()) {
            w_.Paragraph(LeftTab(4000)).Words("\\plain\\f0\\fs20 ").Tab().Value(f_.firmName).EndRow();
        }
        w_.Par().EndLine();
        // A centred rule of 74 underscores sets the signatures apart from the small-type footer.
        w_.Paragraph().Words("\\plain\\f0\\fs20\\qc").Text(std::string(74, '_')).Par().EndRow();
        w_.Reset().Words("\\f0\\fs14").Text(kFooterText).Par().EndLine();
        w_.Par().EndLine();
        // The closing brace must stay the last thing written, after the footer.
        w_.Words("} ").EndLine();
    }

    const CalcResults& results_;
    const CaseRecord& c_;
    const FormsInfo& f_;
    // Decides which party is section I, the layout of both headings and how the split section is
    // labelled.
    const Party petitioner_;
    // The represented role's text, printed in both signature blocks and used to find the affiant.
    const std::string role_;
    RtfWriter w_;
};

}  // namespace

// A fresh writer is built for each call, so nothing carries over from one document to the next.
std::string ComposeWorksheetForm1(const DocumentInput& input) {
    return Form1Writer(input.caseRecord, input.results).Compose();
}

}  // namespace qm
