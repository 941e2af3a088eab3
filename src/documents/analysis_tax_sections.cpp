#include <string>
#include <string_view>

#include "text/amount_text.h"
#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"
#include "documents/rtf_text.h"

namespace qm::analysis {
namespace {

std::string TrimmedName(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

// A note per parent whose override of the value is entered. The notes are
// texts of their own, so each caller gives the complete lines.
std::string OverrideNotes(const CaseRecord& caseRecord, std::string TaxOverrides::*field,
                          std::string_view noncustodialNote, std::string_view custodialNote) {
    std::string notes;
    if (IsOverridden(caseRecord.overridesOf(Party::NC).*field)) notes += noncustodialNote;
    if (IsOverridden(caseRecord.overridesOf(Party::C).*field)) notes += custodialNote;
    return notes;
}

std::string FederalSection(const CaseRecord& c, const CalcResults& r) {
    std::string s;
    s += ResultRow(R"(\plain\fs20\f0 Federal Income\tab )", r, &PartyResults::federalGrossIncome);
    s += ResultRow(R"(\plain\fs20\f0 Personal Exemptions\tab )", r, &PartyResults::exemptionCount);
    s += ResultRow(R"(\plain\f0\fs20 Personal Exemptions Value\tab )", r,
                   &PartyResults::personalExemptions);
    s += ResultRow(R"(Credit for Over Age 65 or Blind\tab )", r,
                   &PartyResults::additionalStandardDeduction);
    s += ResultRow(R"(Federal Standard Deduction\tab )", r, &PartyResults::federalStandardDeduction);
    s += Line(R"(Filing Status:\tab )" + RtfEscape(c.parent(Party::NC).filingStatus) + R"(\tab )" +
              RtfEscape(c.parent(Party::C).filingStatus) + R"(\par)");
    s += OverrideNotes(
        c, &TaxOverrides::federalStandardDeductionOverride,
        "\\plain\\fs20\\f0 ** Noncustodial Federal Standard Deduction Override\\par\r\n",
        "\\plain\\fs20\\f0 ** Custodial Federal Standard Deduction Override\\par\r\n");
    s += ResultRow(R"(\plain\fs20\f0 Self Employment Tax\tab  )", r,
                   &PartyResults::halfSelfEmploymentTax);
    s += ResultRow(R"(\plain\fs20\f0 Spousal Support, Prior Order\tab )", r,
                   &PartyResults::spousalSupportDeduction);
    s += Row(R"(\plain\fs20\f0 Additional Tax Credits\tab )",
             RtfEscape(c.creditsOf(Party::NC).additionalFederalCredit.amount),
             RtfEscape(c.creditsOf(Party::C).additionalFederalCredit.amount));
    s += ResultRow(R"(\plain\fs20\f0 Net Federal Taxable Income\tab )", r,
                   &PartyResults::federalTaxableIncome);
    s += ResultRow(R"(\plain\fs20\f0 Federal Tax Liability\tab )", r, &PartyResults::federalTax);
    s += OverrideNotes(c, &TaxOverrides::federalTaxOverride,
                       " ** Noncustodial Federal Tax Override\\par\r\n",
                       " ** Custodial Federal Tax Override\\par\r\n");
    s += ResultRow(R"(Earned Income Credit\tab )", r, &PartyResults::federalEic);
    s += OverrideNotes(c, &TaxOverrides::eicOverride,
                       "\\plain\\fs20\\f0 ** Noncustodial EIC Override\\par\r\n",
                       "\\plain\\fs20\\f0 ** Custodial EIC Override\\par\r\n");
    return s;
}

std::string IowaSection(const CaseRecord& c, const CalcResults& r) {
    std::string s;
    s += ResultRow(R"(State Income\tab )", r, &PartyResults::stateGrossIncome);
    s += ResultRow(R"(\plain\fs20\f0  -less federal tax liability\tab )", r,
                   &PartyResults::federalTax);
    s += ResultRow(R"(\plain\fs20\f0  -less 1/2 self employment tax\tab )", r,
                   &PartyResults::stateSelfEmploymentDeduction);
    s += ResultRow(R"(\plain\fs20\f0  -less state standard deduction\tab )", r,
                   &PartyResults::stateStandardDeduction);
    s += OverrideNotes(c, &TaxOverrides::stateStandardDeductionOverride,
                       "\\plain\\fs20\\f0 ** Noncustodial Iowa Standard Deduction Override\\par\r\n",
                       "\\plain\\fs20\\f0 ** Custodial Iowa Standard Deduction Override\\par\r\n");
    s += ResultRow(R"(\plain\fs20\f0  -less alimony payments\tab )", r,
                   &PartyResults::spousalSupportDeduction);
    s += Row(R"(\plain\fs20\f0 - less additional tax credits\tab )",
             RtfEscape(c.creditsOf(Party::NC).additionalStateCredit.amount),
             RtfEscape(c.creditsOf(Party::C).additionalStateCredit.amount));
    s += ResultRow(R"(Net Iowa Taxable Income\tab )", r, &PartyResults::stateTaxableIncome);
    s += ResultRow(R"(Beginning Iowa Tax Liability\tab )", r, &PartyResults::stateTableTax);
    s += ResultRow(R"(\plain\fs20\f0 - less Iowa pers/dep credits\tab )", r,
                   &PartyResults::statePersonalCredits);
    s += ResultRow(R"(\plain\fs20\f0 - less Earned Income Credit\tab )", r, &PartyResults::stateEic);
    s += ResultRow(R"(\plain\fs20\f0 - plus school surtax\tab )", r, &PartyResults::schoolSurtax);
    if (static_cast<double>(r.of(Party::NC).stateLowIncomeExempt) == 1) {
        s += Line(R"(\plain\fs20\f0 ** Noncustodial low income tax exemption\par)");
    }
    if (static_cast<double>(r.of(Party::C).stateLowIncomeExempt) == 1) {
        s += Line(R"(\plain\fs20\f0 ** Custodial low income tax exemption\par)");
    }
    s += ResultRow(R"(Ending Iowa Tax Liability\tab )", r, &PartyResults::stateTax);
    // These notes continue the line that the next rule line ends.
    s += OverrideNotes(c, &TaxOverrides::stateTaxOverride, " ** Noncustodial state tax override",
                       " ** Custodial state tax override");
    return s;
}

std::string FicaSection(const CaseRecord& c, const CalcResults& r) {
    const PartyResults& nc = r.of(Party::NC);
    const PartyResults& cp = r.of(Party::C);
    std::string s;
    s += Line(R"(\plain\fs20\f0\b FICA LIABILITY\b0\par)");
    s += ResultRow(R"(FICA Income\tab )", r, &PartyResults::ficaIncome);
    s += ResultRow(R"(\plain\fs20\f0 - less FICA on Wages\tab )", r, &PartyResults::ficaOnWages);
    s += FigureRow(R"(\plain\fs20\f0 - less FICA on Self Employment\tab )",
                   2 * nc.halfSelfEmploymentTax, 2 * cp.halfSelfEmploymentTax);
    s += ResultRow(R"(Total FICA Liability\tab )", r, &PartyResults::ficaTax);
    if (!c.parent(Party::NC).selfEmploymentIncome.empty() ||
        !c.parent(Party::C).selfEmploymentIncome.empty()) {
        s += Line(R"(\par * Self-employment income is reduced (multiplied by .9235) before the 15.3% is determined. \par )");
    }
    s += OverrideNotes(c, &TaxOverrides::ficaOverride, " ** Noncustodial FICA override",
                       " ** Custodial FICA override");
    return s;
}

std::string OtherDeductionsSection(const CaseRecord& c, const CalcResults& r) {
    const ParentInputs& nc = c.parent(Party::NC);
    const ParentInputs& cp = c.parent(Party::C);
    auto entries = [&](std::string_view label, std::string ParentInputs::*field) {
        return EntryRow(label, nc.*field, cp.*field);
    };
    std::string s;
    s += Line(R"(\plain\fs20\f0\b OTHER DEDUCTIONS\b0\par)");
    s += ResultRow(R"(Qualified Additional Dependents\tab )", r,
                   &PartyResults::additionalDependentsDeduction);
    s += entries(R"(Union Dues\tab )", &ParentInputs::unionDues);
    s += entries(R"(Mandatory Pension\tab )", &ParentInputs::mandatoryPension);
    s += entries(R"(Medical Insurance\tab )", &ParentInputs::medicalInsurance);
    s += entries(R"(Actual Medical Support Paid\tab )", &ParentInputs::unreimbursedMedical);
    s += entries(R"(Child Support\tab )", &ParentInputs::priorChildSupport);
    s += entries(R"(Spousal Support\tab )", &ParentInputs::priorSpousalSupport);
    s += entries(R"(Medical Support\tab )", &ParentInputs::priorMedicalSupport);
    s += entries(R"(Child Care Expenses\tab )", &ParentInputs::childCareExpense);
    s += Row(R"(\plain\fs20\f0 Children In Child Care:\tab )", RtfEscape(nc.childrenInChildCare),
             RtfEscape(cp.childrenInChildCare));
    s += ResultRow(R"(\plain\fs20\f0 - less federal tax credits\tab )", r,
                   &PartyResults::federalChildCareCredit);
    s += OverrideNotes(c, &TaxOverrides::childCareFederalCreditOverride,
                       "** Noncustodial child care fed tax override\\par\r\n",
                       "** Custodial child care fed tax override\\par\r\n");
    s += ResultRow(R"(\plain\fs20\f0 - less state tax credits\tab )", r,
                   &PartyResults::stateChildCareCredit);
    s += OverrideNotes(c, &TaxOverrides::childCareStateCreditOverride,
                       "** Noncustodial child care state tax override\\par\r\n",
                       "** Custodial child care state tax override\\par\r\n");
    s += ResultRow(R"(\plain\fs20\f0 - less state tax credit refund\tab )", r,
                   &PartyResults::stateChildCareRefund);
    s += OverrideNotes(c, &TaxOverrides::childCareStateRefundOverride,
                       "** Noncustodial child care state tax refund override\\par\r\n",
                       "** Custodial child care state tax refund override\\par\r\n");
    s += ResultRow(R"(Net Child Care Expenses\tab )", r, &PartyResults::netChildCareExpense);
    s += OverrideNotes(c, &TaxOverrides::childCareNetExpenseOverride,
                       "** Noncustodial net child care expense override\\par\r\n",
                       "** Custodial net child care expense override\\par\r\n");
    s += ResultRow(R"(Total Other Annual Liabilities\tab )", r, &PartyResults::totalDeductions);
    return s;
}

std::string SummarySection(const CalcResults& r) {
    std::string s;
    s += Line(R"(\plain\fs20\f0\b SUMMARY\b0\par)");
    s += ResultRow(R"(Total Income\tab )", r, &PartyResults::guidelineGrossIncome);
    s += ResultRow(R"(\plain\fs20\f0 - less federal Tax Liability\tab )", r,
                   &PartyResults::federalTax);
    s += ResultRow(R"(\plain\fs20\f0 - less state Tax Liability\tab )", r, &PartyResults::stateTax);
    s += ResultRow(R"(\plain\fs20\f0 - less FICA Liability\tab )", r, &PartyResults::ficaTax);
    s += ResultRow(R"(\plain\fs20\f0 - less Other Annual Liabilities\tab )", r,
                   &PartyResults::totalDeductions);
    s += ResultRow(R"(\plain\fs20\f0 + plus Earned Income Credit\tab )", r,
                   &PartyResults::federalEic);
    s += ResultRow(R"(Net Annual Income\tab )", r, &PartyResults::netAnnualIncome);
    return s;
}

}  // namespace

std::string Opening(const CaseRecord& caseRecord) {
    std::string s = kRtfHeader;
    s += R"({\fonttbl{\fswiss \fcharset0 \fprq2 Arial;}})";
    s += kRtfPageSetup;
    s += R"({\colortbl ;\red0\green0\blue128;\red255\green0\blue0;})";
    s += kCrLf;
    s += Row(R"(\plain\fs20\f0 \tab Noncustodial)", "", "Custodial");
    s += Row(R"(\plain\fs20\f0 \tab )", RtfEscape(TrimmedName(caseRecord.parent(Party::NC).name)),
             RtfEscape(TrimmedName(caseRecord.parent(Party::C).name)));
    return s;
}

std::string TaxSections(const CaseRecord& caseRecord, const CalcResults& results) {
    std::string s;
    s += ResultRow(R"(\plain\fs20\f0\b TOTAL INCOME\b0 :\tab )", results,
                   &PartyResults::guidelineGrossIncome);
    s += Line(R"(\pard)");
    s += RuleLine();
    s += Line(R"(\pard\plain\fs20\f0\b FEDERAL TAX ANALYSIS\b0\par)");
    s += FederalSection(caseRecord, results);
    s += Line(R"(\par)");
    s += RuleLine();
    s += Line(R"(\plain\fs20\f0\b IOWA TAX ANALYSIS\b0\par)");
    s += Line(R"(\par)");
    s += IowaSection(caseRecord, results);
    s += RuleLine();
    s += FicaSection(caseRecord, results);
    s += RuleLine();
    s += OtherDeductionsSection(caseRecord, results);
    s += RuleLine();
    s += SummarySection(results);
    return s;
}

}  // namespace qm::analysis
