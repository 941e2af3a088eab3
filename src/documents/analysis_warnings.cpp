/*
 * Writes the Analysis's warnings section. It first checks typed inputs such as missing tax
 * dependents and child care claims. It then checks whether a small change in either parent's net
 * monthly income would cross a guideline table cutoff, and notes joint filers counted with a
 * spouse. Each check prints only when it holds, and a flag records whether anything printed so the
 * section can fall back to a single no-findings line. The sensitivity checks and spouse notes are
 * skipped in split custody.
 */
#include <array>
#include <string>
#include <string_view>

#include "text/amount_text.h"
#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"

namespace qm::analysis {
namespace {

// Net monthly incomes at which the guideline tables change column for the
// noncustodial parent, with the minimum-support and upper limits.
constexpr std::array<double, 11> kNoncustodialCutoffs = {500,  600,  700,  800,  900, 1000,
                                                         2000, 3000, 4000, 5000, 6000};
// The custodial parent's bands are every hundred dollars.
constexpr int kCustodialStep = 100;
constexpr int kCustodialTop = 6000;

// True when a rise by share of income reaches a cutoff from below. At 3%, 980 becomes 1009.4 and
// reaches 1000.
bool RiseReachesCutoff(double income, double share, double cutoff) {
    return income < cutoff && income + share * income >= cutoff;
}

// The fall must end strictly below the cutoff, so landing exactly on it does not count. At 3%,
// 1020 drops to 989.4 and passes 1000.
bool FallPassesCutoff(double income, double share, double cutoff) {
    return income > cutoff && income - share * income < cutoff;
}

bool NoncustodialRiseMatters(double n) {
    for (const double t : kNoncustodialCutoffs) {
        if (RiseReachesCutoff(n, 0.03, t)) return true;
    }
    return false;
}

bool NoncustodialFallMatters(double n) {
    for (const double t : kNoncustodialCutoffs) {
        if (FallPassesCutoff(n, 0.03, t)) return true;
    }
    return false;
}

// The custodial cutoffs are each multiple of 100 from 100 to 6000, tested at 1%; 2980 rises to
// 3009.8 and reaches 3000.
bool CustodialRiseMatters(double c) {
    for (int t = kCustodialStep; t <= kCustodialTop; t += kCustodialStep) {
        if (RiseReachesCutoff(c, 0.01, t)) return true;
    }
    return false;
}

bool CustodialFallMatters(double c) {
    for (int t = kCustodialTop; t >= kCustodialStep; t -= kCustodialStep) {
        if (FallPassesCutoff(c, 0.01, t)) return true;
    }
    return false;
}

// Needs both the override flag and one of the two joint status strings, matched exactly.
bool IncludesSpouseWhenJoint(const CaseRecord& c, Party p) {
    const std::string& status = c.parent(p).filingStatus;
    return c.overridesOf(p).includeSpouseExemptionWhenJoint &&
           (status == "Joint" || status == "1/2 Joint Status");
}

double Amount(std::string_view text) { return LeadingNumber(text); }

}  // namespace

void WarningsSection(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const ParentInputs& nc = c.parent(Party::NC);
    const ParentInputs& cp = c.parent(Party::C);
    RuleLine(w);
    w.BoldHeading("WARNINGS AND PRECAUTIONS").Words(" ").Par().EndLine();
    bool anyPrinted = false;
    // A warning line, after the usual reset or not, ended by `pars` paragraph marks.
    auto print = [&](bool condition, bool reset, std::string_view line, int pars = 1) {
        if (!condition) return;
        if (reset) w.Reset();
        w.Text(line);
        for (int i = 0; i < pars; ++i) w.Par();
        w.EndLine();
        anyPrinted = true;
    };

    const bool ncChildCare = !nc.childCareExpense.empty();
    const bool cChildCare = !cp.childCareExpense.empty();
    // Amount reads the leading number of each entry, so both counts reading as zero give this
    // warning.
    print(Amount(nc.taxDependentChildren) == 0 && Amount(cp.taxDependentChildren) == 0, false,
          "Neither parent has claimed a child as a tax dependent");
    // Both noncustodial child care lines print whenever the entry is non-empty; only the second
    // starts with a reset.
    print(ncChildCare, false, "The Noncustodial parent has claimed Child Care Expenses...");
    print(ncChildCare, true, "  ...this is extremely unusual and not within the Guidelines.");
    print(ncChildCare && Amount(nc.childrenInChildCare) == 0, true,
          "- Noncustodial claimed Child Care Expense for no children");
    print(cChildCare && Amount(cp.childrenInChildCare) == 0, true,
          "- Custodial parent shows Child Care Expense but for no children.");
    // Only wage and self-employment entries count here; when their sum reads as zero alongside a
    // child care claim, the note prints.
    print(cChildCare && Amount(cp.wageIncome) + Amount(cp.selfEmploymentIncome) == 0, true,
          "- Note that only earned income is used to calculate child care tax credits");
    print(Amount(nc.taxDependentChildren) > 0 && Amount(c.creditsOf(Party::NC).additionalFederalCredit.amount) == 0,
          true, "- Noncustodial tax dependent but no additional child tax credit");
    print(Amount(cp.taxDependentChildren) > 0 && Amount(c.creditsOf(Party::C).additionalFederalCredit.amount) == 0,
          true, "- Custodial tax dependent but no additional child tax credit");

    // Sensitivity to the table cut-offs means nothing in split custody.
    const bool sensitive = !c.split.isOn();
    const double n = r.of(Party::NC).netMonthlyIncome;
    const double cm = r.of(Party::C).netMonthlyIncome;
    const bool s1 = sensitive && NoncustodialRiseMatters(n);
    const bool s2 = sensitive && NoncustodialFallMatters(n);
    const bool s3 = sensitive && CustodialRiseMatters(cm);
    const bool s4 = sensitive && CustodialFallMatters(cm);
    const bool j1 = sensitive && IncludesSpouseWhenJoint(c, Party::NC);
    const bool j2 = sensitive && IncludesSpouseWhenJoint(c, Party::C);
    print(s1, false, " * A 3% or less increase in Noncustodial income could change child support", 2);
    print(s2, false, " * A 3% or less decrease in Noncustodial income could change child support", 2);
    print(s3, false, " * A 1% or less increase in Custodial income could change child support", 2);
    // This last sensitivity line ends with one paragraph mark, the others with two.
    print(s4, false, " * A 1% or less decrease in Custodial income could change child support");
    // The spouse notes bypass print, so they are tested here directly; otherwise a section with
    // only spouse notes would also say nothing was found.
    if (!anyPrinted && !j1 && !j2) w.Reset().Text("No unusual information was found.").Par().EndLine();
    // This pair does not set anyPrinted, which is already true whenever these flags hold.
    if ((s1 || s2) && (s3 || s4)) {
        w.Text(" * Both net monthly incomes are near percentage cutoffs points in the tables.")
            .Par()
            .Text(" * Child support could change significantly if either of these income levels change")
            .Par()
            .EndLine();
    }
    // The spouse notes run on after each other's paragraph mark.
    if (j1) {
        w.AdjoinedText("* Noncustodial filing status joint and includes spouse as exemption (calculation override)")
            .Par();
    }
    if (j2) {
        w.AdjoinedText("* Custodial filing status joint and includes spouse as exemption (calculation override)")
            .Par();
    }
    // A final paragraph mark closes the section whether or not anything was printed.
    w.Par().EndLine();
}

}  // namespace qm::analysis
