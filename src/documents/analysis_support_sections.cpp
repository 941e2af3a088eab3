#include <optional>
#include <string>
#include <string_view>

#include "text/amount_text.h"
#include "text/number_masks.h"
#include "documents/analysis_columns.h"
#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"
#include "case/forms_info_ops.h"
#include "documents/document_parties.h"
#include "text/plain_number.h"
#include "documents/visitation_adjustment.h"
#include "documents/rtf_text.h"

namespace qm::analysis {
namespace {

std::string Children(std::string_view count) {
    std::string text = RtfEscape(count) + " child";
    if (LeadingNumber(count) > 1) text += "ren";
    return text;
}

std::string GuidelineSupportBlock(const CaseRecord& c, const CalcResults& r) {
    const double ncIncome = r.of(Party::NC).netMonthlyIncome;
    const double percentage = r.guidelinePercentage;
    std::string s;
    s += Row(R"(Net Monthly Income\b\tab )", FormatColumn(ncIncome),
             FormatColumn(r.of(Party::C).netMonthlyIncome) + R"(\b0)");
    s += Line(R"(\pard)");
    s += Line(std::string(kTwoColumns) + R"(Guideline Percentage\tab )" +
              FormatColumn(percentage * 100) + R"(%\par)");
    s += Line(std::string(kTwoColumns) + R"(Monthly Child Support Amount\b\tab )" +
              FormatColumn(r.guidelineSupport) + R"(\b0\par)");
    if (static_cast<double>(r.minimumSupportApplied) == 1 || static_cast<double>(r.beyondGuidelines) == 1) {
        s += Line(R"(\plain\fs20\f0 ** Minimum Child Support under Guidelines\par)");
        s += R"(\plain\fs20\f0 ** Otherwise, )" + PlainNumber(percentage * 100) + "% of $" +
             FormatNumber(ncIncome, Mask::Grouped) + " would be $" +
             FormatNumber(percentage * ncIncome, Mask::Grouped);
        s += kCrLf;
    }
    if (const std::optional<double> rate = VisitationRate(c.visitationBand)) {
        const AdjustedSupport a = AdjustForVisitation(
            r.guidelineSupport, *rate, static_cast<int>(LeadingNumber(c.childrenForSupport)));
        s += Line(R"(\pard)");
        s += Line(R"(\b Extraordinary visition\b0\par)");
        s += Line(R"(\pard \tqr\tx5000\plain\fs20\f0 Extraordinary visitation days:\tab )" +
                  RtfEscape(c.visitationBand) + R"(\par)");
        s += Line(R"(\plain\fs20\f0 Extraordinary visitation percentage:\tab )" +
                  FormatNumber(*rate, Mask::Percent) + R"(\par)");
        s += Line(R"(\plain\fs20\f0 Child support after adjustment:\tab )" +
                  FormatNumber(a.amount, Mask::Dollar) + R"(\par)");
        if (a.raisedToMinimum) s += Line(R"(\plain\fs20\f0 * Minimum support under guidelines\par)");
    }
    return s;
}

// Each parent's own figures of the split, by role.
struct SplitSide {
    Party party;
    std::string children;
    double percentage;
    double support;
};

SplitSide SideOf(const CaseRecord& c, Party party) {
    const SplitCustody& sc = c.split;
    if (party == Party::C) {
        return {party, sc.childrenWithCustodialParent, sc.splitPercentageCustodial,
                sc.splitSupportCustodial};
    }
    return {party, sc.childrenWithNoncustodialParent, sc.splitPercentageNoncustodial,
            sc.splitSupportNoncustodial};
}

std::string SplitCustodyBlock(const CaseRecord& c, const CalcResults& r) {
    const Party petitionerParty = PetitionerOf(c.forms);
    const SplitSide petitioner = SideOf(c, petitionerParty);
    const SplitSide respondent = SideOf(c, Other(petitionerParty));
    auto income = [&](const SplitSide& side) {
        return FormatNumber(r.of(side.party).netMonthlyIncome, Mask::Dollar);
    };
    std::string s = kCrLf;
    s += Line(R"(\b This is a split custody situation\b0 \par)");
    s += Line(R"(\pard \tqr\tx5000)");
    s += Line(R"(Petitioner's net monthly income:\tab )" + income(petitioner) + R"(\par)");
    s += Line(R"(Respondent's net monthly income:\tab )" + income(respondent) + R"(\par)");
    s += Line("Petitioner has " + Children(petitioner.children) + R"(\par)");
    s += Line("Respondent has " + Children(respondent.children) + R"(\par)");
    s += Line(R"(Petitioner's Guideline percentage\tab X)" + PlainNumber(petitioner.percentage * 100) +
              R"(%\par)");
    s += Line(R"(Respondent's Guideline percentage\tab X)" + PlainNumber(respondent.percentage * 100) +
              R"(%\par)");
    s += Line(R"(Petitioner's Guideline amount of support\tab )" +
              FormatNumber(petitioner.support, Mask::Dollar) + R"(\par)");
    s += Line(R"(Respondent's Guideline amount of support\tab )" +
              FormatNumber(respondent.support, Mask::Dollar) + R"(\par)");
    const std::string& payer = c.split.splitPayer;
    if (payer == "NC" || payer == "C") {
        const Party p = payer == "NC" ? Party::NC : Party::C;
        s += Line(RtfEscape(c.parent(p).name) + " owes " + RtfEscape(c.split.splitNetSupportText) +
                  R"( in monthly child support\par)");
    }
    return s;
}

std::string DeclineLine(ClaimAnalysisDecline decline) {
    switch (decline) {
        case ClaimAnalysisDecline::SplitCustody:
            return R"(\plain\fs20\f0   This analysis is not provided for split custody.\par)";
        case ClaimAnalysisDecline::ExtraordinaryVisitation:
            return R"(\plain\fs20\f0   This analysis is not provided with extraordinary visitation.\par)";
        case ClaimAnalysisDecline::FrozenTaxCredits:
            return R"(\plain\fs20\f0   This analysis is not provided when the tax credits cannot be updated.\par)";
        case ClaimAnalysisDecline::TaxOverrides:
            return R"(\plain\fs20\f0   This analysis is not provided when tax overrides are used.\par)";
        case ClaimAnalysisDecline::None:
            break;
    }
    return {};
}

}  // namespace

std::string SupportBlock(const CaseRecord& caseRecord, const CalcResults& results) {
    return caseRecord.split.isOn() ? SplitCustodyBlock(caseRecord, results)
                                   : GuidelineSupportBlock(caseRecord, results);
}

std::string ClaimSplitSection(const ScenarioFigures& figures) {
    std::string s;
    s += Line(R"(\par)");
    s += RuleLine();
    s += Line(R"(\plain\fs20\f0\b EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS\b0\par)");
    s += Line(R"(\par)");
    s += Line(kTwoColumns);
    if (figures.decline != ClaimAnalysisDecline::None) return s + Line(DeclineLine(figures.decline));
    for (const ClaimSplitFigures& f : figures.claimSplits) {
        const double support = f.guidelineSupport;
        s += Line(R"(\plain\fs20\f0 Noncustodial claims )" + std::to_string(f.split.noncustodial) +
                  " and custodial claims " + std::to_string(f.split.custodial) + R"(\par)");
        s += Line(R"(\plain\fs20\f0 Net Monthly Income\tab )" +
                  FormatColumn(f.noncustodialNetMonthlyIncome) + R"(\tab )" +
                  FormatColumn(f.custodialNetMonthlyIncome) + R"(\par)");
        s += Line(R"(\plain\fs20\f0 Monthly Child Support Amount\tab )" + FormatColumn(support) +
                  R"(\par)");
        // A row of its own, with the row's tab stops, unlike the lines above it.
        s += Line(std::string(kTwoColumns) + R"(\plain\fs20\f0 Actual Monthly Income\tab )" +
                  FormatColumn(FormatNumber(f.noncustodialNetMonthlyIncome - support, Mask::Plain)) +
                  R"(\tab )" +
                  FormatColumn(FormatNumber(f.custodialNetMonthlyIncome + support, Mask::Plain)) +
                  R"(\par\par)");
    }
    return s;
}

std::string AlternateYearSection(const ScenarioFigures& figures) {
    std::string s;
    s += Line(R"(\par)");
    s += RuleLine();
    s += Line(R"(\plain\fs20\f0\b EFFECTS OF CLAIMING THE KIDS EVERY OTHER YEAR\b0\par\par)");
    for (const AlternateYearFigures& f : figures.alternateYears) {
        const AlternateYearScenario& sc = f.scenario;
        s += Line(R"(\b0 Scenario #)" + std::to_string(sc.fewer + 1) + R"( \par)");
        s += Line(R"(\b    1st year\b0\par)");
        s += "      Noncustodial claims " + std::to_string(sc.firstYear.noncustodial) +
             " and custodial claims " + std::to_string(sc.firstYear.custodial) + "   " + kCrLf;
        s += Line("Child support amount: " + FormatNumber(f.firstYearSupport, Mask::Grouped) +
                  R"(\par)");
        s += Line(R"(\b    2nd year\b0\par)");
        s += "      Noncustodial claims " + std::to_string(sc.secondYear.noncustodial) +
             " and custodial claims " + std::to_string(sc.secondYear.custodial) + "   " + kCrLf;
        s += Line("Child support amount: " + FormatNumber(f.secondYearSupport, Mask::Grouped) +
                  R"(\par)");
        s += Line(R"(\b    Average \b0 Child Support Amount: \b)" +
                  FormatNumber((f.firstYearSupport + f.secondYearSupport) / 2, Mask::Dollar) +
                  R"(\par\par)");
    }
    return s;
}

}  // namespace qm::analysis
