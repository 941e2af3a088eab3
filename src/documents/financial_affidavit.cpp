#include "documents/financial_affidavit.h"

#include <array>
#include <optional>
#include <string_view>

#include "text/amount_text.h"
#include "text/number_masks.h"
#include "documents/affidavit_figures.h"
#include "documents/document_parties.h"
#include "text/fixed_columns.h"
#include "text/plain_number.h"
#include "documents/rtf_text_builder.h"
#include "documents/rtf_text.h"
#include "text/upper_case_text.h"

namespace qm {
namespace {

constexpr const char* kReset = "\\plain\\f0\\fs20 ";
constexpr const char* kAssetColumns = "\\tx4000\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200";
constexpr const char* kDeductionTabs = "\\tqr\\tx2300\\tx2450";
constexpr const char* kIncomeTabs = "\\tx360\\tqr\\tx2300\\tx2450";
constexpr std::size_t kRuleLength = 83;

std::string Typed(std::string_view value) { return RtfEscape(value); }
std::string TypedUpper(std::string_view value) { return RtfEscape(UpperCase(value)); }
std::string Dollar(double value) { return FormatNumber(value, Mask::Dollar); }
std::string Grouped(double value) { return FormatNumber(value, Mask::Grouped); }
double Num(std::string_view text) { return SignedLeadingNumber(text); }
bool PrintsAboveZero(double value) { return RoundHalfAway(value, 2) > 0; }
std::string Rule() { return "\\plain\\f0\\fs20" + std::string(kRuleLength, '_') + "\\par"; }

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

class AffidavitWriter {
public:
    AffidavitWriter(const CaseRecord& c, const CalcResults& r) : c_(c), r_(r), a_(c.affidavit) {}

    FinancialAffidavitText Compose() {
        WriteHeader();
        WriteCaption();
        WriteOath();
        WriteAssets();
        WriteDebtsAndNetWorth();
        w_.Line("\\plain\\f0\\fs20 \\qc DIVISION II - CURRENT INCOME AND EXPENSES\\par\\par");
        w_.Line("\\pard \\ql");
        WriteIncomeSection(Party::C, "A.\\tab Income sources for ", "\\par");
        WriteIncomeSection(Party::NC, "B.\\tab Income Sources for ", "\\par\\par");
        WriteResidence();
        WriteExpenses();
        WriteInstallments();
        WriteRequests();
        WriteSignatures();
        return FinancialAffidavitText{w_.Take(), totalAssets_};
    }

private:
    void WriteHeader() {
        w_.Line(kRtfHeader);
        w_.Line("{\\fonttbl");
        w_.Line(kRtfArialEntry);
        w_.Line("}");
        w_.Line(kRtfPageSetup);
        w_.Line(" \\fs20 ");
    }

    std::string NameOf(std::optional<Party> p) const {
        return p ? TypedUpper(c_.parent(*p).name) : std::string{};
    }

    void WriteCaption() {
        const FormsInfo& f = c_.forms;
        const std::optional<Party> petitioner = PetitionerParty(f);
        // Any petitioner value other than the noncustodial parent leaves that
        // parent as the respondent.
        const Party respondent = petitioner == Party::NC ? Party::C : Party::NC;
        w_.Line("\\qc \\plain\\f0\\fs20\\qc IN THE IOWA DISTRICT COURT FOR " + TypedUpper(f.countyWhereFiling) +
                " COUNTY\\par\\par");
        std::string parties;
        if (petitioner) parties = NameOf(petitioner) + " AND " + NameOf(Other(*petitioner));
        w_.Line("\\ql\\qc IN RE THE MARRIAGE OF " + parties + "\\par\\par");
        w_.Line(NameOf(petitioner) + ",\\par\\par");
        std::string docket;
        if (!f.docketNumber.empty()) docket = "\\tab " + Typed(f.docketNumber);
        w_.Paragraph("\\tx2000\\tx5000", "\\plain\\f0\\fs20\\tab Petitioner," + docket + "\\par\\par");
        w_.Line("\\plain\\f0\\fs20 and Concerning,\\par\\par");
        w_.Line(" " + NameOf(respondent) + ",\\par");
        w_.Paragraph("\\tx5000", "\\plain\\f0\\fs20\\tab AFFIDAVIT OF FINANCIAL STATUS\\par");
        w_.Paragraph("\\tx2000", "\\plain\\f0\\fs20\\tab Respondent.\\par\\par\\par");
    }

    void WriteOath() {
        const DateTexts& d = a_.financialStatusDate;
        w_.Paragraph("\\tx720", "\\plain\\f0\\fs20\\tab I, " + Typed(AffiantName(c_)) + ", the " +
                                    Typed(DocumentRepresentedRole(c_.forms)) +
                                    " in the above-entitled matter, being first duly sworn, state that the"
                                    " following is a true and complete statement of my assets and liabilities,"
                                    " under Division I (and my present income and expenses under Division II,"
                                    " if applicable) as of the " +
                                    Typed(d.day) + " day of " + Typed(d.month) + ", " + Typed(d.year) +
                                    ".\\par\\par");
        w_.Line("DIVISION I - NET WORTH STATEMENT\\par\\par");
        w_.Line("ASSETS\\par\\par");
    }

    // One asset or debt line; returns its net value.
    double WriteAssetLine(const std::string& line) {
        const AssetLineColumns col = ReadAssetLine(line);
        w_.Paragraph(kAssetColumns, std::string(kReset) + Typed(col.description) + "\\tab " + Typed(col.ownership) +
                                        "\\tab " + Typed(FormatText(col.marketValue, Mask::Grouped)) + "\\tab " +
                                        Typed(FormatText(col.encumbrance, Mask::Grouped)) + "\\tab " +
                                        Grouped(col.netValue) + "\\par");
        return col.netValue;
    }

    void WriteBlockRule() {
        w_.Line(Rule());
        w_.Line(std::string("\\pard \\tx3440") + kAssetColumns);
    }

    void WriteAssetBlock(std::string_view heading, AssetCategory category) {
        const auto& lines = a_.assetLines[static_cast<std::size_t>(category)].lines;
        const std::string start = std::string(kReset) + std::string(heading) + " ";
        if (lines.empty()) {
            const char* none = category == AssetCategory::realEstate ? "\\tab - None" : "\\tx3440\\tab - None";
            w_.Line(start + none + "\\par");
        } else {
            w_.Line(start + "\\par");
            for (const std::string& line : lines) totalAssets_ += WriteAssetLine(line);
        }
        WriteBlockRule();
    }

    void WriteRetainerFees() {
        const auto& fees = a_.attorneyRetainerFee;
        const std::string start = std::string(kReset) + "Lawyer Retainer Fee ";
        if (fees[0].empty() && fees[1].empty()) {
            w_.Line(start + "\\tx3440\\tab - None\\par");
        } else {
            w_.Line(start + "\\par");
            w_.Line(std::string("\\pard ") + kAssetColumns);
            for (const Party p : kParties) {
                const std::string& fee = fees[Index(p)];
                if (fee.empty()) continue;
                const std::string amount = FormatNumber(Num(fee), Mask::Plain);
                w_.Line(std::string("\\plain\\f0\\fs20\\tab ") + (p == Party::NC ? "H" : "W") + "\\tab " + amount +
                        "\\tab 0.00\\tab " + amount + "\\par");
            }
        }
        for (const std::string& fee : fees) totalAssets_ += Num(fee);
        WriteBlockRule();
    }

    void WriteAssets() {
        w_.Line("\\pard \\tx3300\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200");
        w_.Line("\\plain\\f0\\fs20\\tab Ownership*\\par");
        w_.Line("Description\\tab (H,W,J,C,T)\\tab Market Value\\tab Encumbrance\\tab Net Value\\par");
        WriteBlockRule();
        for (const AssetBlock& block : kAssetsBeforePensions) WriteAssetBlock(block.heading, block.category);
        WriteAssetBlock("Pensions", AssetCategory::pensionAccounts);
        WriteRetainerFees();
        WriteAssetBlock("Other Assets", AssetCategory::otherAssets);
        w_.Append("\\pard ");
        w_.Paragraph("\\tqr\\tx4000", std::string(kReset) + "TOTAL ASSETS:\\tab " + Dollar(totalAssets_) + "\\par\\par");
    }

    void WriteDebtsAndNetWorth() {
        const auto& lines = a_.assetLines[static_cast<std::size_t>(AssetCategory::otherDebts)].lines;
        double totalDebts = 0;
        w_.Line(std::string(kReset) + "Less Other Debts\\par");
        w_.Line("\\par");
        // A debt is entered as an encumbrance, so its net value is negative.
        for (const std::string& line : lines) totalDebts -= WriteAssetLine(line);
        WriteBlockRule();
        w_.Paragraph("\\tqr\\tx4000", std::string(kReset) + "TOTAL OTHER DEBTS:\\tab " + Dollar(totalDebts) + "\\par\\par");
        w_.Paragraph("\\tqr\\tx4000",
                     std::string(kReset) + "NET WORTH:\\tab " + Dollar(totalAssets_ - totalDebts) + "\\par\\par");
        w_.Line("\\plain\\f0\\fs18 \\qc *Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third Party\\par");
        w_.Line("\\par");
        w_.Line("\\par");
    }

    void WriteDeduction(double amount, std::string_view label) {
        w_.Paragraph(kDeductionTabs, "\\plain\\f0\\fs20\\tab " + Grouped(amount) + "\\tab " + std::string(label) + "\\par");
    }

    void WriteIncomeSection(Party p, std::string_view heading, std::string_view sectionEnd) {
        const ParentInputs& in = c_.parent(p);
        const PartyResults& res = r_.of(p);
        const auto& employers = c_.forms.party(p).employers;
        const auto& other = a_.otherDeductions[Index(p)];
        const double disability = Num(a_.disabilityUnemploymentInsurance[Index(p)]);

        w_.Paragraph("\\tx360", std::string(kReset) + std::string(heading) + Typed(in.name) + "\\par\\par");
        w_.Paragraph("\\tx360\\tx1440", "\\plain\\f0\\fs20\\tab Source:\\tab " + Typed(employers[0].name) + "\\par");
        w_.Line("\\plain\\f0\\fs20\\tab\\tab " + Typed(employers[1].name) + "\\par");
        if (!employers[1].name.empty()) w_.Line("\\par");

        const double gross = (res.guidelineGrossIncome + res.federalEic) / 12.0;
        const std::string eicNote = res.federalEic > 0 ? " (includes Earned Income Credit)" : "";
        w_.Paragraph(kIncomeTabs, "\\plain\\f0\\fs20\\tab Gross:\\tab " + Dollar(gross) + "\\tab per month" + eicNote +
                                      "\\par");
        double net = res.netMonthlyIncome - disability - Num(other[0].amount) - Num(other[1].amount);
        if (res.additionalDependentsDeduction > 0) net += res.additionalDependentsDeduction / 12.0;
        w_.Paragraph(kIncomeTabs, "\\plain\\f0\\fs20\\tab Net:\\tab " + Dollar(net) + "\\tab per month\\par");
        w_.Line("\\par");

        w_.Line("\\plain\\f0\\fs20\\tab Deductions:\\par");
        const double dependents = res.exemptionCount - 1;
        WriteDeduction(res.federalTax / 12.0, "Federal Tax with self plus " + PlainNumber(dependents) +
                                                  (dependents == 1 ? " dependent exemption" : " dependent exemptions"));
        WriteDeduction(res.stateTax / 12.0, "State Tax");
        WriteDeduction(res.ficaTax / 12.0, "FICA (Social Security)");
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
            if (PrintsAboveZero(Num(d.amount))) WriteDeduction(Num(d.amount), Typed(d.description));
        }
        w_.Line(sectionEnd);
    }

    void WriteResidence() {
        w_.Paragraph("\\tx360", "\\plain\\f0\\fs20 C.\\tab Residential Arrangements\\par\\par");
        w_.Line("\\plain\\f0\\fs20\\tab Are both spouses living in the same dwelling? " +
                Typed(a_.spousesShareDwelling) + "\\par\\par");
        w_.Line("\\plain\\f0\\fs20\\tab If there are children, which spouse or other person has physical care of the"
                " children?\\par");
        w_.Line("\\plain\\f0\\fs20\\tab   " + Typed(a_.childrenPhysicalCare) + "\\par\\par");
        w_.Line("\\plain\\f0\\fs20\\tab Do the children reside in the family dwelling or elsewhere? " +
                Typed(a_.childrenResidence) + "\\par\\par");
        w_.Line("\\par");
    }

    void WriteExpenses() {
        w_.Line("\\plain\\f0\\fs20 D.\\tab Personal Monthly Expenses\\par\\par");
        double total = 0;
        for (std::size_t i = 0; i < kExpenseCategoryCount; ++i) {
            const auto& lines = a_.expenseLines[i].lines;
            for (std::size_t j = 0; j < lines.size(); ++j) {
                const std::string& line = lines[j];
                const double amount = ExpenseLineAmount(line);
                total += amount;
                // Only the very first household line carries the dollar sign.
                const bool withDollar = i == 0 && j == 0;
                w_.Append("\\pard \\tx360\\tqr\\tx6000");
                if (PrintsAboveZero(amount)) {
                    w_.Append("\\plain\\f0\\fs20\\tab " + Typed(ColumnText(line, 1, 30)) + "\\tab " +
                              FormatNumber(amount, withDollar ? Mask::Dollar : Mask::Grouped) + "\\par");
                }
                w_.Line("");
            }
        }
        if (total == 0) w_.Line("             None\\par\\par");
        w_.Line("\\par");
        w_.Paragraph("\\tx360\\tqr\\tx6000", "\\plain\\f0\\fs20\\tab TOTAL MONTHLY EXPENSES:\\tab " + Dollar(total) + "\\par");
        w_.Line("\\par");
    }

    void WriteInstallments() {
        w_.Paragraph("\\tx360\\tqr\\tx4000\\tqr\\tx6000",
                     "\\plain\\f0\\fs20 E.\\tab Installment Payments and Other Debts\\par");
        w_.Line("\\par");
        w_.Line("\\plain\\f0\\fs20\\tab\\tab Monthly Payment\\tab Balance Due\\par");
        double total = 0;
        bool first = true;
        for (const std::string& line : a_.installmentLines.lines) {
            const Mask mask = first ? Mask::Dollar : Mask::Grouped;
            first = false;
            const std::string payment = ColumnText(line, 33, 10);
            const std::string balance = ColumnText(line, 45, 10);
            w_.Line("\\plain\\f0\\fs20\\tab " + Typed(ColumnText(line, 1, 30)) + "\\tab " +
                    Typed(FormatText(payment, mask)) + "\\tab " + Typed(FormatText(balance, mask)) + "\\par");
            total += Num(balance);
        }
        if (total == 0) w_.Append("None");
        w_.Line("\\par\\par");
        w_.Paragraph("\\tx360\\tqr\\tx6000", "\\plain\\f0\\fs20\\tab TOTAL BALANCE DUE FOR INSTALLMENT\\par");
        w_.Line("\\plain\\f0\\fs20\\tab PAYMENTS AND OTHER DEBTS:\\tab " + Dollar(total) + "\\par");
        w_.Line("\\par");
    }

    void WriteRequests() {
        const std::array<std::pair<double, const char*>, 3> requests = {{
            {Num(a_.affiantRequestedChildSupport), "\\tab per month child support\\par"},
            {Num(a_.affiantRequestedSpousalSupport), "\\tab per month alimony\\par"},
            {Num(a_.affiantRequestedAttorneyFees), "\\tab per month attorney fees\\par"},
        }};
        bool any = false;
        for (const auto& request : requests) any = any || request.first != 0;
        if (!any) return;
        w_.Paragraph("\\tx360\\tqr\\tx2000\\tx2150", "\\plain\\f0\\fs20 AFFIANT REQUESTS:\\par");
        w_.Line("\\par");
        for (const auto& [amount, label] : requests) {
            if (amount > 0) w_.Line("\\plain\\f0\\fs20\\tab\\tab " + Dollar(amount) + label);
        }
        w_.Line("\\par");
        w_.Line("\\par");
    }

    void WriteSignatures() {
        const std::string affiant = Typed(AffiantName(c_));
        const DateTexts& sworn = a_.swornDate;
        w_.Line("\\par");
        w_.Paragraph("\\tx5000", "\\plain\\f0\\fs20\\tab " + std::string(32, '_') + "\\par");
        w_.Paragraph("\\tx5000", "\\plain\\f0\\fs20\\tab " + affiant + "\\par\\par\\par");
        w_.Paragraph("\\tx360", "\\plain\\f0\\fs20\\tab Subscribed and sworn to before me by the said " + affiant +
                                    " on this " + Typed(sworn.day) + " day of " + Typed(sworn.month) + ", " +
                                    Typed(sworn.year) + ".\\par\\par\\par");
        w_.Line("\\pard \\tx5000");
        w_.Line("\\plain\\f0\\fs20\\tab " + std::string(34, '_') + "\\par");
        w_.Line("\\plain\\f0\\fs20\\tab Notary Public in the State of Iowa\\par");
        w_.Line("\\par\\par\\par");
        w_.Line("\\pard");
        w_.Line("\\plain\\f0\\fs20\\qc " + std::string(kRuleLength, '_') + "\\par");
        w_.Line(std::string("\\plain\\f0\\fs16 ") + kFooterText + "\\par");
        w_.Append("}");
    }

    const CaseRecord& c_;
    const CalcResults& r_;
    const AffidavitRecord& a_;
    RtfTextBuilder w_;
    double totalAssets_ = 0;
};

}  // namespace

FinancialAffidavitText ComposeFinancialAffidavit(const DocumentInput& input) {
    return AffidavitWriter(input.caseRecord, input.results).Compose();
}

}  // namespace qm
