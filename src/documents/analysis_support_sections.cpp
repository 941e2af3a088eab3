/*
 * Writes the support part and the two scenario sections of the Analysis RTF. SupportBlock picks
 * the split-custody block when split custody is on and the guideline block otherwise. The
 * guideline block prints both net incomes, the percentage and the support. It adds minimum-support
 * notes and, when the visitation band has a rate, the adjusted support. The split block labels
 * each side by petitioner and respondent, not by custody role. The scenario sections print either
 * the reason the comparison is left out or one block per figure set, in the order the figures
 * arrive.
 */
#include <optional>
#include <string>
#include <string_view>

#include "case/forms_info_ops.h"
#include "documents/analysis_columns.h"
#include "documents/analysis_rows.h"
#include "documents/analysis_sections.h"
#include "documents/document_text.h"
#include "documents/visitation_adjustment.h"
#include "text/amount_text.h"
#include "text/number_masks.h"
#include "text/plain_number.h"

namespace qm::analysis {
namespace {

// Only a leading number above 1 adds "ren": "3" gives "3 children", while "1" or "0" gives "1
// child" or "0 child".
std::string Children(std::string_view count) {
    std::string text = std::string(count) + " child";
    if (LeadingNumber(count) > 1) text += "ren";
    return text;
}

void GuidelineSupportBlock(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    const double ncIncome = r.of(Party::NC).netMonthlyIncome;
    const double percentage = r.guidelinePercentage;
    // "\b" and "\b0" turn RTF bold on and off, so only the two income figures are bold.
    Columns(w).AdjoinedText("Net Monthly Income").Words("\\b").Tab().Value(FormatColumn(ncIncome)).Tab()
        .Value(FormatColumn(r.of(Party::C).netMonthlyIncome)).Words("\\b0").Par().EndLine();
    w.Words("\\pard").EndLine();
    // The percentage is held as a fraction, so 0.25 prints as a column ending in "25.00", followed
    // by "%".
    Columns(w).AdjoinedText("Guideline Percentage").Tab().Text(FormatColumn(percentage * 100) + "%").Par().EndLine();
    Columns(w).AdjoinedText("Monthly Child Support Amount").Words("\\b").Tab().Text(FormatColumn(r.guidelineSupport))
        .Words("\\b0").Par().EndLine();
    // The two flags are result values, read as set only when they equal 1; either flag prints both
    // notes.
    if (static_cast<double>(r.minimumSupportApplied) == 1 || static_cast<double>(r.beyondGuidelines) == 1) {
        w.Reset().Text("** Minimum Child Support under Guidelines").Par().EndLine();
        // The second note states what the percentage of the noncustodial income would have been,
        // for example 0.2 of 1500 giving 300. It ends without "\par".
        w.Reset()
            .Text("** Otherwise, " + PlainNumber(percentage * 100) + "% of $" + Grouped(ncIncome) + " would be $" +
                  Grouped(percentage * ncIncome))
            .EndLine();
    }
    // The adjustment runs only when the band yields a rate, and it uses the child count in
    // childrenForSupport.
    if (const std::optional<double> rate = VisitationRate(c.visitationBand)) {
        const AdjustedSupport a = AdjustForVisitation(r.guidelineSupport, *rate,
                                                      static_cast<int>(LeadingNumber(c.childrenForSupport)));
        w.Words("\\pard").EndLine();
        w.Words("\\b").Text("Extraordinary visition").Words("\\b0").Par().EndLine();
        w.Row(TabStops().Right(5000)).Text("Extraordinary visitation days:").Tab().Value(c.visitationBand).Par()
            .EndLine();
        w.Reset().Cells({"Extraordinary visitation percentage:", FormatNumber(*rate, Mask::Percent)}).Par().EndLine();
        w.Reset().Cells({"Child support after adjustment:", Dollar(a.amount)}).Par().EndLine();
        // This note appears only when the adjustment lifted the amount to the minimum.
        if (a.raisedToMinimum) w.Reset().Text("* Minimum support under guidelines").Par().EndLine();
    }
}

// Each parent's own figures of the split, by role.
struct SplitSide {
    Party party;
    std::string children;
    double percentage;
    double support;
};

// Picks the custodial or the noncustodial fields of the split record for the given party.
SplitSide SideOf(const CaseRecord& c, Party party) {
    const SplitCustody& sc = c.split;
    if (party == Party::C) {
        return {party, sc.childrenWithCustodialParent, sc.splitPercentageCustodial, sc.splitSupportCustodial};
    }
    return {party, sc.childrenWithNoncustodialParent, sc.splitPercentageNoncustodial, sc.splitSupportNoncustodial};
}

void SplitCustodyBlock(RtfWriter& w, const CaseRecord& c, const CalcResults& r) {
    // The petitioner is chosen from the forms and the respondent is the other party, so either
    // custody role can appear first.
    const Party petitionerParty = PetitionerOf(c.forms);
    const SplitSide petitioner = SideOf(c, petitionerParty);
    const SplitSide respondent = SideOf(c, Other(petitionerParty));
    auto income = [&](const SplitSide& side) { return Dollar(r.of(side.party).netMonthlyIncome); };
    auto line = [&](std::string_view label, const std::string& figure) {
        w.Cells({label, figure}).Par().EndLine();
    };
    w.EndLine();
    w.Words("\\b").Text("This is a split custody situation").Words("\\b0 ").Par().EndLine();
    w.Paragraph(TabStops().Right(5000)).EndLine();
    line("Petitioner's net monthly income:", income(petitioner));
    line("Respondent's net monthly income:", income(respondent));
    w.Text("Petitioner has " + Children(petitioner.children)).Par().EndLine();
    w.Text("Respondent has " + Children(respondent.children)).Par().EndLine();
    // The fractions are shown times 100 with an "X" in front; for example, 0.3 is shown as the
    // plain text of 30, then "%".
    line("Petitioner's Guideline percentage", "X" + PlainNumber(petitioner.percentage * 100) + "%");
    line("Respondent's Guideline percentage", "X" + PlainNumber(respondent.percentage * 100) + "%");
    line("Petitioner's Guideline amount of support", Dollar(petitioner.support));
    line("Respondent's Guideline amount of support", Dollar(respondent.support));
    const std::string& payer = c.split.splitPayer;
    // Only "NC" or "C" names a payer; any other text, including an empty one, prints no line
    // saying who owes.
    if (payer == "NC" || payer == "C") {
        const Party p = payer == "NC" ? Party::NC : Party::C;
        w.Text(c.parent(p).name + " owes " + c.split.splitNetSupportText + " in monthly child support").Par().EndLine();
    }
}

// None gives empty text; the caller never asks for it, since it returns early only when a reason
// applies.
std::string DeclineText(ClaimAnalysisDecline decline) {
    switch (decline) {
        case ClaimAnalysisDecline::SplitCustody:
            return "This analysis is not provided for split custody.";
        case ClaimAnalysisDecline::ExtraordinaryVisitation:
            return "This analysis is not provided with extraordinary visitation.";
        case ClaimAnalysisDecline::FrozenTaxCredits:
            return "This analysis is not provided when the tax credits cannot be updated.";
        case ClaimAnalysisDecline::TaxOverrides:
            return "This analysis is not provided when tax overrides are used.";
        case ClaimAnalysisDecline::None:
            break;
    }
    return {};
}

}  // namespace

void SupportBlock(RtfWriter& w, const CaseRecord& caseRecord, const CalcResults& results) {
    if (caseRecord.split.isOn()) {
        SplitCustodyBlock(w, caseRecord, results);
    } else {
        GuidelineSupportBlock(w, caseRecord, results);
    }
}

void ClaimSplitSection(RtfWriter& w, const ScenarioFigures& figures) {
    w.Par().EndLine();
    RuleLine(w);
    w.BoldHeading("EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS").Par().EndLine();
    w.Par().EndLine();
    Columns(w).EndLine();
    // A declined comparison prints only its reason, and no split figures follow it.
    if (figures.decline != ClaimAnalysisDecline::None) {
        w.Reset().Text("  " + DeclineText(figures.decline)).Par().EndLine();
        return;
    }
    for (const ClaimSplitFigures& f : figures.claimSplits) {
        const double support = f.guidelineSupport;
        w.Reset()
            .Text("Noncustodial claims " + std::to_string(f.split.noncustodial) + " and custodial claims " +
                  std::to_string(f.split.custodial))
            .Par()
            .EndLine();
        w.Reset().Text("Net Monthly Income");
        Figures(w, FormatColumn(f.noncustodialNetMonthlyIncome), FormatColumn(f.custodialNetMonthlyIncome));
        w.Reset().Cells({"Monthly Child Support Amount", FormatColumn(support)}).Par().EndLine();
        // A row of its own, with the row's tab stops, unlike the lines above it.
        Columns(w).Reset()
            .Cells({"Actual Monthly Income",
                    FormatColumn(FormatNumber(f.noncustodialNetMonthlyIncome - support, Mask::Plain)),
                    FormatColumn(FormatNumber(f.custodialNetMonthlyIncome + support, Mask::Plain))})
            .Par().Par().EndLine();
    }
}

void AlternateYearSection(RtfWriter& w, const ScenarioFigures& figures) {
    w.Par().EndLine();
    RuleLine(w);
    w.BoldHeading("EFFECTS OF CLAIMING THE KIDS EVERY OTHER YEAR").Par().Par().EndLine();
    const auto year = [&w](std::string_view heading, const ClaimSplit& split, double support) {
        w.Words("\\b").Text(heading).Words("\\b0").Par().EndLine();
        w.Text("      Noncustodial claims " + std::to_string(split.noncustodial) + " and custodial claims " +
               std::to_string(split.custodial) + "   ")
            .EndLine();
        w.Text("Child support amount: " + Grouped(support)).Par().EndLine();
    };
    for (const AlternateYearFigures& f : figures.alternateYears) {
        const AlternateYearScenario& sc = f.scenario;
        // Scenarios are numbered from 1 in the order of k, so k = 0 is "Scenario #1".
        w.Words("\\b0").Text("Scenario #" + std::to_string(sc.fewer + 1) + " ").Par().EndLine();
        year("   1st year", sc.firstYear, f.firstYearSupport);
        year("   2nd year", sc.secondYear, f.secondYearSupport);
        // The average is the mean of the two years; 400 and 600 give 500.
        w.Words("\\b").Text("   Average ").Words("\\b0").Text("Child Support Amount: ").Words("\\b")
            .AdjoinedText(Dollar((f.firstYearSupport + f.secondYearSupport) / 2)).Par().Par().EndLine();
    }
}

}  // namespace qm::analysis
