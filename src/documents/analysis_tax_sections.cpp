/*
 * Writes the tax part of the Analysis through an RtfWriter. Opening prints the column headings and
 * both parents' names. TaxSections prints total income, then the federal, Iowa, FICA,
 * other-deductions and summary sections, with a rule line between each pair. Each section reads
 * computed figures from CalcResults, mostly through ResultRow with a PartyResults member pointer,
 * and reads typed entries and overrides from the CaseRecord. Override notes follow the row they
 * qualify, so the order of calls inside a section is the printed order, noncustodial first and
 * custodial second.
 */
#include <string>
#include <string_view>

#include "documents/analysis_columns.h"
#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"
#include "text/amount_text.h"

namespace qm::analysis {
namespace {

using enum LabelReset;

// Notes after the usual reset, each a line of its own.
constexpr NoteForm kResetNote{true, true};
// Notes on lines of their own without a reset.
constexpr NoteForm kPlainNote{false, true};
// Notes that continue the line that the next rule line ends.
constexpr NoteForm kContinuingNote{false, false};

// Strips only spaces from both ends, not tabs; an empty name or a name of spaces alone gives an
// empty string. Example: "  Ann  " has first 2 and last 4, so substr(2, 3) returns "Ann".
std::string TrimmedName(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

// The refundable credit of the 2004 law; the program's own rules have none.
bool HasAdditionalChildTaxCredit(const CalcResults& r) {
    // True when either party's credit is positive. FederalSection and SummarySection both use this
    // test, so the credit row appears in both places or in neither; zero or negative amounts for
    // both parties hide it.
    return r.of(Party::NC).additionalChildTaxCredit > 0 || r.of(Party::C).additionalChildTaxCredit > 0;
}

void FederalSection(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    // Each ResultRow call gets the whole results and a member pointer, so one call prints the same
    // field for the noncustodial and the custodial party.
    ResultRow(w, Plain, "Federal Income", r, &PartyResults::federalGrossIncome);
    ResultRow(w, Plain, "Personal Exemptions", r, &PartyResults::exemptionCount);
    ResultRow(w, FontFirst, "Personal Exemptions Value", r, &PartyResults::personalExemptions);
    ResultRow(w, None, "Credit for Over Age 65 or Blind", r, &PartyResults::additionalStandardDeduction);
    ResultRow(w, None, "Federal Standard Deduction", r, &PartyResults::federalStandardDeduction);
    // Filing status comes from the typed case inputs rather than the results, and is printed as
    // text after the label.
    w.Text("Filing Status:");
    Figures(w, c.parent(Party::NC).filingStatus, c.parent(Party::C).filingStatus);
    // Placed after the standard deduction rows and the filing status, so each override note sits
    // under the figure it replaces.
    OverrideNotes(w, c, &TaxOverrides::federalStandardDeductionOverride, kResetNote,
                  "** Noncustodial Federal Standard Deduction Override",
                  "** Custodial Federal Standard Deduction Override");
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    // The figure stands one space further right than the others.
    Row(w, Plain, "Self Employment Tax", " " + FormatColumn(nc.halfSelfEmploymentTax),
        FormatColumn(cp.halfSelfEmploymentTax));
    ResultRow(w, Plain, "Spousal Support, Prior Order", r, &PartyResults::spousalSupportDeduction);
    // These are the amounts typed into each party's credits, not a computed result.
    Row(w, Plain, "Additional Tax Credits", c.creditsOf(Party::NC).additionalFederalCredit.amount,
        c.creditsOf(Party::C).additionalFederalCredit.amount);
    ResultRow(w, Plain, "Net Federal Taxable Income", r, &PartyResults::federalTaxableIncome);
    ResultRow(w, Plain, "Federal Tax Liability", r, &PartyResults::federalTax);
    OverrideNotes(w, c, &TaxOverrides::federalTaxOverride, kPlainNote, " ** Noncustodial Federal Tax Override",
                  " ** Custodial Federal Tax Override");
    ResultRow(w, None, "Earned Income Credit", r, &PartyResults::federalEic);
    OverrideNotes(w, c, &TaxOverrides::eicOverride, kResetNote, "** Noncustodial EIC Override",
                  "** Custodial EIC Override");
    if (HasAdditionalChildTaxCredit(r)) {
        ResultRow(w, None, "Additional Child Tax Credit", r, &PartyResults::additionalChildTaxCredit);
    }
}

void IowaSection(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    // Rows follow the labels' subtraction chain: gross income less each deduction down to taxable
    // income, then table tax less credits plus surtax to the ending liability.
    ResultRow(w, None, "State Income", r, &PartyResults::stateGrossIncome);
    // Reads the same federalTax field that the federal section printed, so both sections show one
    // figure.
    ResultRow(w, Plain, " -less federal tax liability", r, &PartyResults::federalTax);
    ResultRow(w, Plain, " -less 1/2 self employment tax", r, &PartyResults::stateSelfEmploymentDeduction);
    ResultRow(w, Plain, " -less state standard deduction", r, &PartyResults::stateStandardDeduction);
    OverrideNotes(w, c, &TaxOverrides::stateStandardDeductionOverride, kResetNote,
                  "** Noncustodial Iowa Standard Deduction Override", "** Custodial Iowa Standard Deduction Override");
    ResultRow(w, Plain, " -less alimony payments", r, &PartyResults::spousalSupportDeduction);
    Row(w, Plain, "- less additional tax credits", c.creditsOf(Party::NC).additionalStateCredit.amount,
        c.creditsOf(Party::C).additionalStateCredit.amount);
    ResultRow(w, None, "Net Iowa Taxable Income", r, &PartyResults::stateTaxableIncome);
    ResultRow(w, None, "Beginning Iowa Tax Liability", r, &PartyResults::stateTableTax);
    ResultRow(w, Plain, "- less Iowa pers/dep credits", r, &PartyResults::statePersonalCredits);
    ResultRow(w, Plain, "- less Earned Income Credit", r, &PartyResults::stateEic);
    ResultRow(w, Plain, "- plus school surtax", r, &PartyResults::schoolSurtax);
    // The flag is converted to double and compared to 1, so only a value equal to 1 prints the
    // note. Each party's note is independent and starts with a reset.
    if (static_cast<double>(r.of(Party::NC).stateLowIncomeExempt) == 1) {
        w.Reset().Text("** Noncustodial low income tax exemption").Par().EndLine();
    }
    if (static_cast<double>(r.of(Party::C).stateLowIncomeExempt) == 1) {
        w.Reset().Text("** Custodial low income tax exemption").Par().EndLine();
    }
    ResultRow(w, None, "Ending Iowa Tax Liability", r, &PartyResults::stateTax);
    // kContinuingNote leaves the note on the line that the next rule line ends, so TaxSections
    // must call RuleLine right after this section.
    OverrideNotes(w, c, &TaxOverrides::stateTaxOverride, kContinuingNote, " ** Noncustodial state tax override",
                  " ** Custodial state tax override");
}

void FicaSection(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    // Unlike the federal and Iowa headings, which TaxSections writes, this section writes its own
    // heading.
    w.BoldHeading("FICA LIABILITY").Par().EndLine();
    ResultRow(w, None, "FICA Income", r, &PartyResults::ficaIncome);
    ResultRow(w, Plain, "- less FICA on Wages", r, &PartyResults::ficaOnWages);
    // Only half the self-employment tax is stored, so it is doubled for display; a half of 765
    // prints as 1530.
    FigureRow(w, Plain, "- less FICA on Self Employment", 2 * nc.halfSelfEmploymentTax, 2 * cp.halfSelfEmploymentTax);
    ResultRow(w, None, "Total FICA Liability", r, &PartyResults::ficaTax);
    // The footnote depends on the typed entries, not on amounts. Any non-empty entry for either
    // parent prints it, even one that reads as zero.
    if (!c.parent(Party::NC).selfEmploymentIncome.empty() || !c.parent(Party::C).selfEmploymentIncome.empty()) {
        w.Par()
            .Text("* Self-employment income is reduced (multiplied by .9235) before the 15.3% is determined. ")
            .Par()
            .Words(" ")
            .EndLine();
    }
    // As in IowaSection, the continuing note relies on the RuleLine that TaxSections writes next.
    OverrideNotes(w, c, &TaxOverrides::ficaOverride, kContinuingNote, " ** Noncustodial FICA override",
                  " ** Custodial FICA override");
}

void OtherDeductionsSection(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const ParentInputs& nc = c.parent(Party::NC);
    const ParentInputs& cp = c.parent(Party::C);
    // The lambda captures the writer and both parents' inputs, so each call names only a label and
    // a string member; EntryRow gets that member's typed text for both parties.
    auto entries = [&](std::string_view label, std::string ParentInputs::*field) {
        EntryRow(w, label, nc.*field, cp.*field);
    };
    w.BoldHeading("OTHER DEDUCTIONS").Par().EndLine();
    ResultRow(w, None, "Qualified Additional Dependents", r, &PartyResults::additionalDependentsDeduction);
    entries("Union Dues", &ParentInputs::unionDues);
    entries("Mandatory Pension", &ParentInputs::mandatoryPension);
    entries("Medical Insurance", &ParentInputs::medicalInsurance);
    entries("Actual Medical Support Paid", &ParentInputs::unreimbursedMedical);
    entries("Child Support", &ParentInputs::priorChildSupport);
    entries("Spousal Support", &ParentInputs::priorSpousalSupport);
    entries("Medical Support", &ParentInputs::priorMedicalSupport);
    entries("Child Care Expenses", &ParentInputs::childCareExpense);
    // The child count is passed as typed through Row, not read from the results.
    Row(w, Plain, "Children In Child Care:", nc.childrenInChildCare, cp.childrenInChildCare);
    // Each credit row is followed by its own override note, so an override is reported beside the
    // exact figure it replaced.
    ResultRow(w, Plain, "- less federal tax credits", r, &PartyResults::federalChildCareCredit);
    OverrideNotes(w, c, &TaxOverrides::childCareFederalCreditOverride, kPlainNote,
                  "** Noncustodial child care fed tax override", "** Custodial child care fed tax override");
    ResultRow(w, Plain, "- less state tax credits", r, &PartyResults::stateChildCareCredit);
    OverrideNotes(w, c, &TaxOverrides::childCareStateCreditOverride, kPlainNote,
                  "** Noncustodial child care state tax override", "** Custodial child care state tax override");
    ResultRow(w, Plain, "- less state tax credit refund", r, &PartyResults::stateChildCareRefund);
    OverrideNotes(w, c, &TaxOverrides::childCareStateRefundOverride, kPlainNote,
                  "** Noncustodial child care state tax refund override",
                  "** Custodial child care state tax refund override");
    ResultRow(w, None, "Net Child Care Expenses", r, &PartyResults::netChildCareExpense);
    OverrideNotes(w, c, &TaxOverrides::childCareNetExpenseOverride, kPlainNote,
                  "** Noncustodial net child care expense override", "** Custodial net child care expense override");
    // The total is read from the results, not added up from the rows printed above.
    ResultRow(w, None, "Total Other Annual Liabilities", r, &PartyResults::totalDeductions);
}

void SummarySection(RtfWriter& w, const CalcResults& r) {
    w.BoldHeading("SUMMARY").Par().EndLine();
    // Rows mirror the net income chain: total income, less the three tax liabilities and other
    // liabilities, plus credits, ending at netAnnualIncome from the results.
    ResultRow(w, None, "Total Income", r, &PartyResults::guidelineGrossIncome);
    ResultRow(w, Plain, "- less federal Tax Liability", r, &PartyResults::federalTax);
    ResultRow(w, Plain, "- less state Tax Liability", r, &PartyResults::stateTax);
    ResultRow(w, Plain, "- less FICA Liability", r, &PartyResults::ficaTax);
    ResultRow(w, Plain, "- less Other Annual Liabilities", r, &PartyResults::totalDeductions);
    ResultRow(w, Plain, "+ plus Earned Income Credit", r, &PartyResults::federalEic);
    // Same test as in FederalSection, so the credit is added here only when it was listed above.
    if (HasAdditionalChildTaxCredit(r)) {
        ResultRow(w, Plain, "+ plus Additional Child Tax Credit", r, &PartyResults::additionalChildTaxCredit);
    }
    ResultRow(w, None, "Net Annual Income", r, &PartyResults::netAnnualIncome);
}

}  // namespace

void Opening(RtfWriter& w, const CaseRecord& caseRecord) {
    // Two Columns calls: the first writes the heading cells and ends their paragraph, and the
    // second resets the layout for the names line.
    w.ColourHeader();
    Columns(w).Reset().Cells({"", "Noncustodial", "Custodial"}).Par().EndLine();
    Columns(w).Reset();
    // Names are trimmed first, so spaces typed around a name do not shift its column.
    Figures(w, TrimmedName(caseRecord.parent(Party::NC).name), TrimmedName(caseRecord.parent(Party::C).name));
}

void TaxSections(RtfWriter& w, const CaseRecord& caseRecord, const CalcResults& results) {
    // The bold heading, the colon and both formatted totals share one line.
    Columns(w).BoldHeading("TOTAL INCOME").Text(":");
    Figures(w, FormatColumn(results.of(Party::NC).guidelineGrossIncome),
            FormatColumn(results.of(Party::C).guidelineGrossIncome));
    // The RTF \pard word resets paragraph formatting, here before the rule line and again before
    // the federal heading.
    w.Words("\\pard").EndLine();
    RuleLine(w);
    w.Words("\\pard").BoldHeading("FEDERAL TAX ANALYSIS");
    // A case computed by the 2004 law says so; the program's own rules, the
    // usual case, go unnamed as they always have.
    if (caseRecord.taxRuleSet == TaxRuleSet::Law2004) w.Text(" (taxes by the 2004 law as published)");
    w.Par().EndLine();
    FederalSection(w, caseRecord, results);
    w.Par().EndLine();
    RuleLine(w);
    w.BoldHeading("IOWA TAX ANALYSIS").Par().EndLine();
    // Unlike the federal heading, the Iowa heading is followed by an extra empty paragraph.
    w.Par().EndLine();
    IowaSection(w, caseRecord, results);
    RuleLine(w);
    FicaSection(w, caseRecord, results);
    RuleLine(w);
    OtherDeductionsSection(w, caseRecord, results);
    RuleLine(w);
    SummarySection(w, results);
}

}  // namespace qm::analysis
