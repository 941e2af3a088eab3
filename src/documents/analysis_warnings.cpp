#include <array>
#include <string>
#include <string_view>

#include "text/amount_text.h"
#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"
#include "documents/rtf_text.h"

namespace qm::analysis {
namespace {

// Net monthly incomes at which the guideline tables change column for the
// noncustodial parent, with the minimum-support and upper limits.
constexpr std::array<double, 11> kNoncustodialCutoffs = {500,  600,  700,  800,  900, 1000,
                                                         2000, 3000, 4000, 5000, 6000};
// The custodial parent's bands are every hundred dollars.
constexpr int kCustodialStep = 100;
constexpr int kCustodialTop = 6000;

bool RiseReachesCutoff(double income, double share, double cutoff) {
    return income < cutoff && income + share * income >= cutoff;
}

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

bool IncludesSpouseWhenJoint(const CaseRecord& c, Party p) {
    const std::string& status = c.parent(p).filingStatus;
    return c.overridesOf(p).includeSpouseExemptionWhenJoint &&
           (status == "Joint" || status == "1/2 Joint Status");
}

double Amount(std::string_view text) { return LeadingNumber(text); }

}  // namespace

std::string WarningsSection(const CaseRecord& c, const CalcResults& r) {
    const ParentInputs& nc = c.parent(Party::NC);
    const ParentInputs& cp = c.parent(Party::C);
    std::string s = RuleLine();
    s += Line(R"(\plain\fs20\f0\b WARNINGS AND PRECAUTIONS\b0 \par)");
    bool anyPrinted = false;
    auto print = [&](bool condition, std::string_view line) {
        if (!condition) return;
        s += Line(line);
        anyPrinted = true;
    };

    const bool ncChildCare = !nc.childCareExpense.empty();
    const bool cChildCare = !cp.childCareExpense.empty();
    print(Amount(nc.taxDependentChildren) == 0 && Amount(cp.taxDependentChildren) == 0,
          R"(Neither parent has claimed a child as a tax dependent\par)");
    print(ncChildCare,
          "The Noncustodial parent has claimed Child Care Expenses...\\par\r\n"
          R"(\plain\fs20\f0   ...this is extremely unusual and not within the Guidelines.\par)");
    print(ncChildCare && Amount(nc.childrenInChildCare) == 0,
          R"(\plain\fs20\f0 - Noncustodial claimed Child Care Expense for no children\par)");
    print(cChildCare && Amount(cp.childrenInChildCare) == 0,
          R"(\plain\fs20\f0 - Custodial parent shows Child Care Expense but for no children.\par)");
    print(cChildCare && Amount(cp.wageIncome) + Amount(cp.selfEmploymentIncome) == 0,
          R"(\plain\fs20\f0 - Note that only earned income is used to calculate child care tax credits\par)");
    print(Amount(nc.taxDependentChildren) > 0 &&
              Amount(c.creditsOf(Party::NC).additionalFederalCredit.amount) == 0,
          R"(\plain\fs20\f0 - Noncustodial tax dependent but no additional child tax credit\par)");
    print(Amount(cp.taxDependentChildren) > 0 &&
              Amount(c.creditsOf(Party::C).additionalFederalCredit.amount) == 0,
          R"(\plain\fs20\f0 - Custodial tax dependent but no additional child tax credit\par)");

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
    print(s1, R"( * A 3% or less increase in Noncustodial income could change child support\par\par)");
    print(s2, R"( * A 3% or less decrease in Noncustodial income could change child support\par\par)");
    print(s3, R"( * A 1% or less increase in Custodial income could change child support\par\par)");
    print(s4, R"( * A 1% or less decrease in Custodial income could change child support\par)");
    if (!anyPrinted && !j1 && !j2) {
        s += Line(R"(\plain\fs20\f0 No unusual information was found.\par)");
    }
    if ((s1 || s2) && (s3 || s4)) {
        s += Line(R"( * Both net monthly incomes are near percentage cutoffs points in the tables.\par  * Child support could change significantly if either of these income levels change\par)");
    }
    std::string spouseNotes;
    if (j1) spouseNotes += R"(* Noncustodial filing status joint and includes spouse as exemption (calculation override)\par)";
    if (j2) spouseNotes += R"(* Custodial filing status joint and includes spouse as exemption (calculation override)\par)";
    s += Line(spouseNotes + R"(\par)");
    return s;
}

}  // namespace qm::analysis
