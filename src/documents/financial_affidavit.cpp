/*
 * Composes the RTF text of the financial affidavit from the case record and its calculation
 * results. ComposeFinancialAffidavit builds one AffidavitWriter, and its Compose writes every
 * section into a single RtfWriter in page order: caption, oath, assets, debts and net worth, both
 * parents' income, residence, expenses, installments, requests and signatures. The asset blocks
 * and the retainer fees add to totalAssets_. The net worth line reads that total later, and it is
 * also returned beside the text, so the asset sections must run before the debts. Most lines open
 * a paragraph with tab stops and reset the font before their text.
 */
#include "documents/financial_affidavit.h"

#include <array>
#include <optional>
#include <string_view>

#include "documents/affidavit_figures.h"
#include "documents/document_text.h"
#include "documents/rtf_text.h"
#include "documents/rtf_writer.h"
#include "text/amount_text.h"
#include "text/fixed_columns.h"
#include "text/number_masks.h"
#include "text/plain_number.h"
#include "text/upper_case_text.h"

namespace qm {
namespace {

// Asset rows: the description at the margin, ownership at a left stop, then market value,
// encumbrance and net value at right stops so their digits line up.
const TabStops kAssetColumns = TabStops().Left(4000).Right(5800).Right(7500).Right(9200);
// The same columns plus a left stop at 3440, where a block's "- None" lands; the paragraph after
// each rule uses these.
const TabStops kBlockColumns = TabStops().Left(3440).Left(4000).Right(5800).Right(7500).Right(9200);
const TabStops kTotal = TabStops().Right(4000);
const TabStops kDeductionTabs = TabStops().Right(2300).Left(2450);
const TabStops kIncomeTabs = TabStops().Left(360).Right(2300).Left(2450);
const TabStops kExpenseTabs = TabStops().Left(360).Right(6000);
// Length of the underscore rule that closes each asset block and sits above the footer.
constexpr std::size_t kRuleLength = 83;

// What the gross income line says it includes besides the income itself.
std::string RefundableCreditsNote(const PartyResults& res) {
    const bool eic = res.federalEic > 0;
    const bool additional = res.additionalChildTaxCredit > 0;
    // When both credits are present, the combined note is printed; otherwise the note names
    // whichever credit is above zero.
    if (eic && additional) return " (includes Earned Income Credit and Additional Child Tax Credit)";
    if (additional) return " (includes Additional Child Tax Credit)";
    return eic ? " (includes Earned Income Credit)" : "";
}

double Num(std::string_view text) { return SignedLeadingNumber(text); }
bool PrintsAboveZero(double value) { return RoundHalfAway(value, 2) > 0; }

// A heading to print and the category whose entries are listed under it.
struct AssetBlock {
    const char* heading;
    AssetCategory category;
};

// The document lists pensions before the other assets.
constexpr std::array<AssetBlock, 6> kAssetsBeforePensions = {{
    {"Real Estate", AssetCategory::realEstate},
    {"Vehicles", AssetCategory::vehicles},
    {"Life Insurance", AssetCategory::lifeInsurance},
    {"Securities", AssetCategory::securities},
    {"Cash and Bank Accounts", AssetCategory::cashAndBankAccounts},
    {"Household Contents", AssetCategory::householdContents},
}};

// Holds references to the case, its results and its affidavit record, so it must not outlive them;
// one instance composes one document, since totalAssets_ only grows and the text is taken out at
// the end.
class AffidavitWriter {
public:
    // a_ is the affidavit record inside the same case record as c_.
    AffidavitWriter(const CaseRecord& c, const CalcResults& r) : c_(c), r_(r), a_(c.affidavit) {}

    FinancialAffidavitText Compose() {
        w_.HeaderLines(" \\fs20 ");
        WriteCaption();
        WriteOath();
        WriteAssets();
        WriteDebtsAndNetWorth();
        w_.Words("\\plain\\f0\\fs20 \\qc").Text("DIVISION II - CURRENT INCOME AND EXPENSES").Par().Par().EndLine();
        w_.Paragraph().Words("\\ql").EndLine();
        // The custodial parent is section A and ends with one paragraph mark; the noncustodial
        // parent is section B and ends with two.
        WriteIncomeSection(Party::C, "A.", "Income sources for ", 1);
        WriteIncomeSection(Party::NC, "B.", "Income Sources for ", 2);
        WriteResidence();
        WriteExpenses();
        WriteInstallments();
        WriteRequests();
        WriteSignatures();
        // The asset total is returned beside the text, so callers get it without parsing the RTF.
        return FinancialAffidavitText{w_.Take(), totalAssets_};
    }

private:
    // "\plain\f0\fs20\tab": the reset right before a tab, as this document writes it.
    RtfWriter& Tabbed() { return w_.Words("\\plain\\f0\\fs20").Tab(); }
    // Opens a new paragraph with these tab stops, then resets the font and moves to the first
    // stop.
    RtfWriter& Tabbed(const TabStops& tabs) {
        w_.Paragraph(tabs);
        return Tabbed();
    }

    // Upper-cased for the caption; empty when no party is known.
    std::string NameOf(std::optional<Party> p) const { return p ? UpperCase(c_.parent(*p).name) : std::string{}; }

    void WriteCaption() {
        const FormsInfo& f = c_.forms;
        const std::optional<Party> petitioner = PetitionerParty(f);
        // Any petitioner value other than the noncustodial parent leaves that
        // parent as the respondent.
        const Party respondent = petitioner == Party::NC ? Party::C : Party::NC;
        w_.Words("\\qc \\plain\\f0\\fs20\\qc")
            .Text("IN THE IOWA DISTRICT COURT FOR " + UpperCase(f.countyWhereFiling) + " COUNTY").Par().Par().EndLine();
        std::string parties;
        // With no recognized petitioner, the marriage line names nobody and the petitioner line
        // prints only a comma.
        if (petitioner) parties = NameOf(petitioner) + " AND " + NameOf(Other(*petitioner));
        w_.Words("\\ql\\qc").Text("IN RE THE MARRIAGE OF " + parties).Par().Par().EndLine();
        w_.Text(NameOf(petitioner) + ",").Par().Par().EndLine();
        Tabbed(TabStops().Left(2000).Left(5000)).Text("Petitioner,");
        // The docket number goes at the second tab stop, on the petitioner's line, only when one
        // is entered.
        if (!f.docketNumber.empty()) w_.Tab().Value(f.docketNumber);
        w_.Par().Par().EndLine();
        w_.FontReset().Text("and Concerning,").Par().Par().EndLine();
        w_.Text(" " + NameOf(respondent) + ",").Par().EndLine();
        Tabbed(LeftTab(5000)).Text("AFFIDAVIT OF FINANCIAL STATUS").Par().EndLine();
        Tabbed(LeftTab(2000)).Text("Respondent.").Par().Par().Par().EndLine();
    }

    void WriteOath() {
        const DateTexts& d = a_.financialStatusDate;
        // The affiant's name and role come from the forms, and the day, month and year are printed
        // as entered text; an unresolved role leaves the name blank.
        Tabbed(LeftTab(720))
            .Text("I, " + AffiantName(c_) + ", the " + DocumentRepresentedRole(c_.forms) +
                  " in the above-entitled matter, being first duly sworn, state that the following is a true and "
                  "complete statement of my assets and liabilities, under Division I (and my present income and "
                  "expenses under Division II, if applicable) as of the " +
                  d.day + " day of " + d.month + ", " + d.year + ".")
            .Par().Par().EndLine();
        w_.Text("DIVISION I - NET WORTH STATEMENT").Par().Par().EndLine();
        w_.Text("ASSETS").Par().Par().EndLine();
    }

    // One asset or debt line; returns its net value.
    double WriteAssetLine(const std::string& line) {
        // Splits the fixed-column line. Market value and encumbrance are reformatted from their
        // text with grouping, while the net value is printed from the parsed number.
        const AssetLineColumns col = ReadAssetLine(line);
        w_.FontRow(kAssetColumns)
            .ValueCells({col.description, col.ownership, FormatText(col.marketValue, Mask::Grouped),
                         FormatText(col.encumbrance, Mask::Grouped)})
            .Tab().Text(Grouped(col.netValue)).Par().EndLine();
        // Callers total this value: assets add it, debts subtract it.
        return col.netValue;
    }

    void WriteBlockRule() {
        // After the rule, a new paragraph with the block columns is ready for the next heading.
        w_.Words("\\plain\\f0\\fs20").AdjoinedText(std::string(kRuleLength, '_')).Par().EndLine();
        w_.Paragraph(kBlockColumns).EndLine();
    }

    // "Heading  - None" on the heading's line.
    void WriteNone(std::string_view heading, bool ownTab) {
        w_.FontReset().Text(std::string(heading) + " ");
        // Only real estate writes no stop of its own at 3440; every other heading adds that stop
        // inline before the tab.
        if (ownTab) w_.Words(LeftTab(3440).words());
        w_.Tab().Text("- None").Par().EndLine();
    }

    void WriteAssetBlock(std::string_view heading, AssetCategory category) {
        // AssetLines is indexed by the category's enum value, so the enum order must match the
        // record's array.
        const auto& lines = a_.AssetLines[static_cast<std::size_t>(category)].lines;
        if (lines.empty()) {
            WriteNone(heading, category != AssetCategory::realEstate);
        } else {
            w_.FontReset().Text(std::string(heading) + " ").Par().EndLine();
            // Each line's net value adds to the running asset total, which TOTAL ASSETS and NET
            // WORTH read.
            for (const std::string& line : lines) totalAssets_ += WriteAssetLine(line);
        }
        WriteBlockRule();
    }

    void WriteRetainerFees() {
        const auto& fees = a_.attorneyRetainerFee;
        const std::string heading = "Lawyer Retainer Fee";
        // The fees are indexed by party; "None" is printed only when both are empty.
        if (fees[0].empty() && fees[1].empty()) {
            WriteNone(heading, true);
        } else {
            w_.FontReset().Text(heading + " ").Par().EndLine();
            w_.Paragraph(kAssetColumns).EndLine();
            for (const Party p : kParties) {
                const std::string& fee = fees[Index(p)];
                if (fee.empty()) continue;
                const std::string amount = FormatNumber(Num(fee), Mask::Plain);
                // The noncustodial parent prints "H" and the custodial parent "W"; the fee fills
                // both market and net value with a zero encumbrance, so a fee of 1500 gives 1500
                // in both columns and 0.00 between them.
                Tabbed().Cells({p == Party::NC ? "H" : "W", amount, "0.00", amount}).Par().EndLine();
            }
        }
        // The fees count toward the total assets at their entered amounts, whatever the rows above
        // printed.
        for (const std::string& fee : fees) totalAssets_ += Num(fee);
        WriteBlockRule();
    }

    void WriteAssets() {
        // The column header uses its own stops, with ownership at 3300 rather than the rows' 4000.
        w_.Paragraph(TabStops().Left(3300).Right(5800).Right(7500).Right(9200)).EndLine();
        Tabbed().Text("Ownership*").Par().EndLine();
        w_.Cells({"Description", "(H,W,J,C,T)", "Market Value", "Encumbrance", "Net Value"}).Par().EndLine();
        WriteBlockRule();
        // Pensions come after the six blocks above, then the retainer fees, then the other assets.
        for (const AssetBlock& block : kAssetsBeforePensions) WriteAssetBlock(block.heading, block.category);
        WriteAssetBlock("Pensions", AssetCategory::pensionAccounts);
        WriteRetainerFees();
        WriteAssetBlock("Other Assets", AssetCategory::otherAssets);
        w_.Paragraph();
        w_.FontRow(kTotal).Cells({"TOTAL ASSETS:", Dollar(totalAssets_)}).Par().Par().EndLine();
    }

    void WriteDebtsAndNetWorth() {
        // Debts are read from the otherDebts category of the same line storage the assets use.
        const auto& lines = a_.AssetLines[static_cast<std::size_t>(AssetCategory::otherDebts)].lines;
        double totalDebts = 0;
        w_.FontReset().Text("Less Other Debts").Par().EndLine();
        w_.Par().EndLine();
        // A debt is entered as an encumbrance, so its net value is negative.
        for (const std::string& line : lines) totalDebts -= WriteAssetLine(line);
        WriteBlockRule();
        w_.FontRow(kTotal).Cells({"TOTAL OTHER DEBTS:", Dollar(totalDebts)}).Par().Par().EndLine();
        // Example: assets of 10,000 and one debt line with a 2,000 encumbrance and no market value
        // give a net value of −2,000, so totalDebts becomes 2,000 and net worth becomes 8,000.
        w_.FontRow(kTotal).Cells({"NET WORTH:", Dollar(totalAssets_ - totalDebts)}).Par().Par().EndLine();
        w_.Words("\\plain\\f0\\fs18 \\qc")
            .Text("*Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third Party").Par().EndLine();
        w_.Par().EndLine();
        w_.Par().EndLine();
    }

    void WriteDeduction(double amount, std::string_view label) {
        Tabbed(kDeductionTabs).Text(Grouped(amount)).Tab().Value(label).Par().EndLine();
    }

    void WriteIncomeSection(Party p, std::string_view letter, std::string_view heading, int closingPars) {
        const ParentInputs& in = c_.parent(p);
        const PartyResults& res = r_.of(p);
        const auto& employers = c_.forms.party(p).employers;
        const auto& other = a_.otherDeductions[Index(p)];
        const double disability = Num(a_.disabilityUnemploymentInsurance[Index(p)]);

        // The section heading carries the parent's name as typed, not upper-cased.
        w_.FontRow(LeftTab(360)).Cells({letter, std::string(heading) + in.name}).Par().Par().EndLine();
        // The two employer rows read employers[0] and employers[1], so each party must hold at
        // least two entries; a blank line follows only when the second name is entered.
        Tabbed(TabStops().Left(360).Left(1440)).Text("Source:").Tab().Value(employers[0].name).Par().EndLine();
        Tabbed().Tab().Value(employers[1].name).Par().EndLine();
        if (!employers[1].name.empty()) w_.Par().EndLine();

        // The net income counts the refundable credits: so does the gross.
        const double gross = (res.guidelineGrossIncome + res.federalEic + res.additionalChildTaxCredit) / 12.0;
        Tabbed(kIncomeTabs).Cells({"Gross:", Dollar(gross), "per month" + RefundableCreditsNote(res)}).Par().EndLine();
        // Net starts from the calculated monthly net, takes off disability insurance and both
        // other deductions, then adds back a twelfth of the additional dependents deduction.
        // Example: 2,500 − 100 − 50 + 1,200/12 = 2,450.
        double net = res.netMonthlyIncome - disability - Num(other[0].amount) - Num(other[1].amount);
        if (res.additionalDependentsDeduction > 0) net += res.additionalDependentsDeduction / 12.0;
        Tabbed(kIncomeTabs).Cells({"Net:", Dollar(net), "per month"}).Par().EndLine();
        w_.Par().EndLine();

        Tabbed().Text("Deductions:").Par().EndLine();
        // One exemption is the parent; 3 exemptions print "self plus 2 dependent exemptions", and
        // 2 print the singular form.
        const double dependents = res.exemptionCount - 1;
        WriteDeduction(res.federalTax / 12.0, "Federal Tax with self plus " + PlainNumber(dependents) +
                                                  (dependents == 1 ? " dependent exemption" : " dependent exemptions"));
        WriteDeduction(res.stateTax / 12.0, "State Tax");
        WriteDeduction(res.ficaTax / 12.0, "FICA (Social Security)");
        // These inputs are annual and are divided by 12, while the disability amount above is used
        // and printed as a monthly figure.
        WriteDeduction(Num(in.mandatoryPension) / 12.0, "Mandatory Pension Deduction");
        WriteDeduction(Num(in.unionDues) / 12.0, "Union Dues");
        WriteDeduction(Num(in.medicalInsurance) / 12.0, "Dependent Health Insurance");
        WriteDeduction(Num(in.unreimbursedMedical) / 12.0, "Actual Medical Support Paid");
        WriteDeduction((Num(in.priorChildSupport) + Num(in.priorSpousalSupport)) / 12.0,
                       "Prior obligation of child/spouse support paid");
        WriteDeduction(Num(in.priorMedicalSupport) / 12.0, "Prior obligation of medical support");
        WriteDeduction(res.netChildCareExpense / 12.0, "Child care expenses less tax credits");
        WriteDeduction(disability, "Disability and Unemployment Insurance");
        for (const OtherDeduction& d : other) {
            // Other deductions appear only when they round above zero; the net line above
            // subtracted them regardless.
            if (PrintsAboveZero(Num(d.amount))) WriteDeduction(Num(d.amount), d.description);
        }
        for (int i = 0; i < closingPars; ++i) w_.Par();
        w_.EndLine();
    }

    void WriteResidence() {
        w_.Paragraph(LeftTab(360)).FontReset().Cells({"C.", "Residential Arrangements"}).Par().Par().EndLine();
        Tabbed().Text("Are both spouses living in the same dwelling? " + a_.spousesShareDwelling).Par().Par().EndLine();
        Tabbed().Text("If there are children, which spouse or other person has physical care of the children?")
            .Par().EndLine();
        Tabbed().Text("  " + a_.childrenPhysicalCare).Par().Par().EndLine();
        Tabbed().Text("Do the children reside in the family dwelling or elsewhere? " + a_.childrenResidence)
            .Par().Par().EndLine();
        w_.Par().EndLine();
    }

    void WriteExpenses() {
        w_.FontReset().Cells({"D.", "Personal Monthly Expenses"}).Par().Par().EndLine();
        double total = 0;
        // Every line's amount counts toward the total, but only lines that round above zero print.
        // The others still open an empty paragraph.
        for (std::size_t i = 0; i < kExpenseCategoryCount; ++i) {
            const auto& lines = a_.ExpenseLines[i].lines;
            for (std::size_t j = 0; j < lines.size(); ++j) {
                const std::string& line = lines[j];
                const double amount = ExpenseLineAmount(line);
                total += amount;
                // Only the very first household line carries the dollar sign.
                const bool withDollar = i == 0 && j == 0;
                w_.Paragraph(kExpenseTabs);
                if (PrintsAboveZero(amount)) {
                    // The description is 30 characters from column 1 of the fixed-column line.
                    Tabbed().Value(ColumnText(line, 1, 30)).Tab()
                        .Text(FormatNumber(amount, withDollar ? Mask::Dollar : Mask::Grouped)).Par();
                }
                w_.EndLine();
            }
        }
        // "None" is printed whenever the total is zero, including when entered lines cancel out.
        if (total == 0) w_.Text("             None").Par().Par().EndLine();
        w_.Par().EndLine();
        Tabbed(kExpenseTabs).Cells({"TOTAL MONTHLY EXPENSES:", Dollar(total)}).Par().EndLine();
        w_.Par().EndLine();
    }

    void WriteInstallments() {
        w_.Paragraph(TabStops().Left(360).Right(4000).Right(6000)).FontReset()
            .Cells({"E.", "Installment Payments and Other Debts"}).Par().EndLine();
        w_.Par().EndLine();
        Tabbed().Cells({"", "Monthly Payment", "Balance Due"}).Par().EndLine();
        double total = 0;
        bool first = true;
        for (const std::string& line : a_.InstallmentLines.lines) {
            // Only the first installment line prints both its amounts with a dollar sign.
            const Mask mask = first ? Mask::Dollar : Mask::Grouped;
            first = false;
            // Fixed columns: the payment starts at column 33 and the balance at column 45, ten
            // characters each.
            const std::string payment = ColumnText(line, 33, 10);
            const std::string balance = ColumnText(line, 45, 10);
            Tabbed().ValueCells({ColumnText(line, 1, 30), FormatText(payment, mask), FormatText(balance, mask)})
                .Par().EndLine();
            // Only balances are summed; monthly payments are printed but not totalled.
            total += Num(balance);
        }
        if (total == 0) w_.Text("None");
        w_.Par().Par().EndLine();
        // The total's label spans two lines, and the amount sits on the second.
        Tabbed(kExpenseTabs).Text("TOTAL BALANCE DUE FOR INSTALLMENT").Par().EndLine();
        Tabbed().Cells({"PAYMENTS AND OTHER DEBTS:", Dollar(total)}).Par().EndLine();
        w_.Par().EndLine();
    }

    void WriteRequests() {
        const std::array<std::pair<double, const char*>, 3> requests = {{
            {Num(a_.affiantRequestedChildSupport), "per month child support"},
            {Num(a_.affiantRequestedSpousalSupport), "per month alimony"},
            {Num(a_.affiantRequestedAttorneyFees), "per month attorney fees"},
        }};
        bool any = false;
        // Any non-zero request opens the section, but a request needs to be above zero to get its
        // own row.
        for (const auto& request : requests) any = any || request.first != 0;
        if (!any) return;
        w_.Paragraph(TabStops().Left(360).Right(2000).Left(2150)).FontReset().Text("AFFIANT REQUESTS:").Par().EndLine();
        w_.Par().EndLine();
        for (const auto& [amount, label] : requests) {
            if (amount > 0) Tabbed().Cells({"", Dollar(amount), label}).Par().EndLine();
        }
        w_.Par().EndLine();
        w_.Par().EndLine();
    }

    void WriteSignatures() {
        // The same name goes under the signature line and into the notary's statement.
        const std::string affiant = AffiantName(c_);
        const DateTexts& sworn = a_.swornDate;
        w_.Par().EndLine();
        Tabbed(LeftTab(5000)).Text(std::string(32, '_')).Par().EndLine();
        Tabbed(LeftTab(5000)).Value(affiant).Par().Par().Par().EndLine();
        Tabbed(LeftTab(360))
            .Text("Subscribed and sworn to before me by the said " + affiant + " on this " + sworn.day + " day of " +
                  sworn.month + ", " + sworn.year + ".")
            .Par().Par().Par().EndLine();
        w_.Paragraph(LeftTab(5000)).EndLine();
        Tabbed().Text(std::string(34, '_')).Par().EndLine();
        Tabbed().Text("Notary Public in the State of Iowa").Par().EndLine();
        w_.Par().Par().Par().EndLine();
        // \pard resets paragraph formatting, so the centered footer rule keeps none of the
        // signature block's tab stops.
        w_.Words("\\pard").EndLine();
        w_.Words("\\plain\\f0\\fs20\\qc").Text(std::string(kRuleLength, '_')).Par().EndLine();
        w_.Words("\\plain\\f0\\fs16").Text(kFooterText).Par().EndLine();
        // Closes the RTF document's outermost group; nothing may be written after it.
        w_.Words("}");
    }

    const CaseRecord& c_;
    const CalcResults& r_;
    const AffidavitRecord& a_;
    RtfWriter w_;
    double totalAssets_ = 0;
};

}  // namespace

// A fresh writer per call, so the asset total and text never carry over between documents.
FinancialAffidavitText ComposeFinancialAffidavit(const DocumentInput& input) {
    return AffidavitWriter(input.caseRecord, input.results).Compose();
}

}  // namespace qm
