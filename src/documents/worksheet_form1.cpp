#include "documents/worksheet_form1.h"

#include <optional>
#include <string_view>

#include "calc/support_rules.h"
#include "text/amount_text.h"
#include "text/number_masks.h"
#include "case/forms_info_ops.h"
#include "documents/document_parties.h"
#include "documents/rtf_paragraphs.h"
#include "documents/rtf_text.h"
#include "text/upper_case_text.h"

namespace qm {
namespace {

std::string Esc(std::string_view typed) { return RtfEscape(typed); }
std::string Dollar(double v) { return FormatNumber(v, Mask::Dollar); }
std::string Grouped(double v) { return FormatNumber(v, Mask::Grouped); }
std::string Less(double v) { return Subtracted(v, Mask::Grouped); }

std::string Tabs(std::initializer_list<std::string> stops) {
    std::string out;
    for (const auto& s : stops) out += s;
    return out;
}

std::string FilingStatusText(const std::string& status) {
    return status == "Head of House" ? std::string("Head of Household") : Esc(status);
}

double WeeklyAmount(double monthly) { return monthly * 12 / 52; }

class Form1Writer {
public:
    Form1Writer(const CaseRecord& caseRecord, const CalcResults& results)
        : results_(results),
          c_(caseRecord),
          f_(caseRecord.forms),
          petitioner_(PetitionerOf(f_)),
          role_(DocumentRepresentedRole(f_)),
          lines_(out_) {}

    std::string Compose() {
        out_ = SplitFontTableHeader("\\fs20 ");
        const bool ncPetitioner = petitioner_ == Party::NC;
        AppendIncomeSection(petitioner_, true, ncPetitioner);
        AppendIncomeSection(Other(petitioner_), false, ncPetitioner);
        if (c_.split.isOn()) {
            AppendSplitGuidelineSection();
        } else {
            AppendGuidelineSection();
        }
        AppendVisitationSection();
        AppendFindingsAndSignatures();
        return std::move(out_);
    }

private:
    std::string ExhibitNote(std::string_view separator) const {
        if (f_.exhibitNumber.empty()) return {};
        if (role_ != "Petitioner" && role_ != "Respondent") return {};
        return std::string(separator) + role_ + "'s Exhibit " + Esc(f_.exhibitNumber);
    }

    void AppendHeading(bool petitionerSection, bool ncLayout, const std::string& upperName) {
        const std::string docket = Esc(f_.docketNumber);
        if (!ncLayout) {
            if (petitionerSection) {
                lines_.Raw("\\pard \\f20\\qc");
                lines_.Raw("\\plain\\fs20\\f0\\f0 \\f0 CHILD SUPPORT GUIDELINES WORKSHEET" +
                           ExhibitNote("\\tab ") + "\\par");
            } else {
                lines_.Raw("\\pard \\qc");
                lines_.Raw("\\plain\\fs20\\f0 \\f0 CHILD SUPPORT GUIDELINES WORKSHEET\\par");
            }
            lines_.Raw(std::string("\\pard \\ql \\tqr \\tx7500") +
                       (docket.empty() ? "\\par" : "\\plain\\fs20\\f0\\f0 \\tab " + docket + "\\par"));
            lines_.LineWithOwnReset(LeftTab(360), petitionerSection
                ? "\\plain\\fs20\\f0\\f0 I.\\tab NET MONTHLY INCOME OF PETITIONER, " + upperName
                : "\\plain\\fs20\\f0 II.\\tab NET MONTHLY INCOME OF RESPONDENT, " + upperName);
            return;
        }
        if (petitionerSection) {
            lines_.Raw("\\pard\\qc\\f1\\b0\\fs20 CHILD SUPPORT GUIDELINES WORKSHEET" +
                       ExhibitNote("        ") + "\\par");
            lines_.Raw(docket.empty() ? "\\par" : "\\tab " + docket + "\\par");
            lines_.LineWithOwnReset(LeftTab(360),
                "\\plain\\fs20\\f0 I.\\tab NET MONTHLY INCOME OF PETITIONER, " + upperName);
        } else {
            lines_.Raw("\\pard \\f20\\qc");
            lines_.Raw("\\plain\\f0 CHILD SUPPORT GUIDELINES WORKSHEET\\par\\par");
            lines_.LineWithOwnReset("\\ql" + LeftTab(360),
                "\\plain\\fs20\\f0\\f0 II.\\tab NET MONTHLY INCOME OF RESPONDENT, " + upperName);
        }
    }

    void AppendIncomeSection(Party p, bool petitionerSection, bool ncLayout) {
        const ParentInputs& in = c_.parent(p);
        const PartyResults& r = results_.of(p);
        const PartyDetails& details = f_.party(p);
        AppendHeading(petitionerSection, ncLayout, Esc(UpperCase(in.name)));

        lines_.Raw("\\fs10\\par");
        lines_.Line(LeftTab(360), "A.\\tab Sources and Amounts of Annual Income:");
        for (const EmployerDetails& employer : details.employers) {
            if (!employer.name.empty()) lines_.Line(LeftTab(720), "\\tab " + Esc(employer.name));
        }
        if (details.employers[0].name.empty() && details.employers[1].name.empty()) {
            lines_.Raw("\\par");
        }
        lines_.Line(Tabs({LeftTab(5300), RightTab(8800)}),
                    "\\tab Total:\\tab " + Dollar(r.guidelineGrossIncome));
        lines_.Raw("\\fs6  \\par");

        const std::string status = FilingStatusText(in.filingStatus);
        lines_.Line(LeftTab(360), "B.\\tab Federal Tax Deduction:");
        lines_.Raw("\\pard ");
        lines_.Line(Tabs({LeftTab(360), RightTab(6880)}),
                    "\\tab Gross Annual Taxable Income: \\tab " + Dollar(r.federalGrossIncome));
        lines_.Line(Tabs({LeftTab(720), RightTab(7000)}),
                    "\\tab -less 1/2 self-employment (FICA) tax: \\tab " +
                        Less(r.halfSelfEmploymentTax));
        lines_.Line(LeftTab(720), "\\tab -less personal exemptions");
        lines_.Line(Tabs({LeftTab(1080), RightTab(7000)}),
                    "\\tab (self plus " + PlainNumber(r.exemptionCount - 1.0) +
                        " dependents):\\tab " + Less(r.personalExemptions));
        lines_.Line(LeftTab(720), "\\tab -less standard deduction");
        lines_.Line(Tabs({LeftTab(1080), RightTab(7000)}),
                    "\\tab filing as: " + status + "\\tab " + Less(r.federalStandardDeduction));
        if (static_cast<double>(r.spousalSupportDeduction) != 0.0 && !c_.keepSpousalSupportTaxable) {
            lines_.Line(Tabs({LeftTab(720), RightTab(7000)}),
                        "\\tab -less spousal support: \\tab " + Less(r.spousalSupportDeduction));
        }
        lines_.Line(Tabs({LeftTab(360), RightTab(6880)}),
                    "\\tab Net taxable income - federal:\\tab " + Dollar(r.federalTaxableIncome));
        const double federalCredit = LeadingNumber(c_.creditsOf(p).additionalFederalCredit.amount);
        if (federalCredit > 0) {
            lines_.Line(Tabs({LeftTab(360), RightTab(4800)}),
                        "\\tab Beginning Federal Tax Liability:\\tab " +
                            Dollar(r.federalTaxBeforeCredits));
            const Mask creditMask = ncLayout && !petitionerSection ? Mask::Plain : Mask::Grouped;
            lines_.Line(Tabs({LeftTab(720), RightTab(4940)}),
                        "\\tab less tax credits\\tab " + Subtracted(federalCredit, creditMask));
        }
        lines_.Line(Tabs({LeftTab(360), RightTab(8920)}),
                    "\\tab Final federal tax liability:\\tab " + Less(r.federalTax));
        lines_.Line(Tabs({LeftTab(360), RightTab(8800)}),
                    "\\tab Federal Earned Income Credit:\\tab " + Grouped(r.federalEic));
        lines_.Raw("\\fs6  \\par");

        lines_.Line(LeftTab(360), "C.\\tab State Tax Deduction:");
        lines_.Line(Tabs({LeftTab(360), RightTab(6880)}),
                    "\\tab Gross Annual Taxable Income:\\tab " + Dollar(r.stateGrossIncome));
        lines_.Line(Tabs({LeftTab(720), RightTab(7000)}),
                    "\\tab less 1/2 self employment (FICA) tax:\\tab " +
                        Less(r.halfSelfEmploymentTax));
        lines_.Line(Tabs({LeftTab(720), RightTab(7000)}),
                    "\\tab less federal tax liability:\\tab " + Less(r.federalTax));
        lines_.Line(LeftTab(720), "\\tab less state standard deduction");
        lines_.Line(Tabs({LeftTab(1080), RightTab(7000)}),
                    "\\tab filing as: " + status + "\\tab " + Less(r.stateStandardDeduction));
        lines_.Line(Tabs({LeftTab(360), RightTab(6880)}),
                    "\\tab Net taxable income - state:\\tab " + Dollar(r.stateTaxableIncome));
        lines_.Line(Tabs({LeftTab(360), RightTab(4800)}),
                    "\\tab State tax liability (tables):\\tab " + Dollar(r.stateTableTax));
        lines_.Line(Tabs({LeftTab(720), RightTab(4920)}),
                    "\\tab less pers/dep. credits:\\tab " + Less(r.statePersonalCredits));
        lines_.Line(Tabs({LeftTab(720), RightTab(4920)}),
                    "\\tab less earned income credit:\\tab " + Less(r.stateEic));
        lines_.Line(Tabs({LeftTab(720), RightTab(4800)}),
                    "\\tab plus school district surtax:\\tab " + Grouped(r.schoolSurtax));
        const std::string& stateCredit = c_.creditsOf(p).additionalStateCredit.amount;
        lines_.Line(Tabs({LeftTab(720), RightTab(4920)}),
                    "\\tab less tax credits\\tab <" +
                        (stateCredit.empty() ? std::string("0.00")
                                             : Esc(FormatText(stateCredit, Mask::Grouped))) +
                        ">");
        lines_.Line(Tabs({LeftTab(360), RightTab(8920)}),
                    "\\tab Final state tax liability:\\tab " + Less(r.stateTax));
        lines_.Raw("\\fs6  \\par");

        lines_.Line(LeftTab(360), "D.\\tab Social Security and Medicare Tax Ded.:");
        lines_.Line(Tabs({LeftTab(360), RightTab(6880)}),
                    "\\tab Annual earned income:\\tab " + Dollar(r.ficaIncome));
        lines_.Line(LeftTab(360), "\\tab Income not subject to FICA:  " +
                                      Dollar(r.guidelineGrossIncome - r.ficaIncome));
        lines_.Line(Tabs({LeftTab(360), RightTab(8920)}),
                    "\\tab Annual liability:\\tab " + Less(r.ficaTax));
        lines_.Raw("\\fs6  \\par");

        const std::string deductionTabs = Tabs({LeftTab(360), RightTab(8920)});
        auto deduction = [&](const std::string& label, double amount) {
            lines_.Line(deductionTabs, "\\tab " + label + "\\tab " + Less(amount));
        };
        lines_.Line(LeftTab(360), "E.\\tab Other Deductions (annual basis):");
        deduction("1. Union dues:", LeadingNumber(in.unionDues));
        deduction("2. Mandatory Pension:", LeadingNumber(in.mandatoryPension));
        deduction("3. Medical insurance premium:", LeadingNumber(in.medicalInsurance));
        deduction("4. Affiant's Unreimbursed Medical Expenses (up to $300)",
                  LeadingNumber(in.unreimbursedMedical));
        deduction("5. Prior court-ordered child support obligations:",
                  LeadingNumber(in.priorChildSupport));
        deduction("6. Court-ordered spousal / medical support obligations:",
                  LeadingNumber(in.priorSpousalSupport) + LeadingNumber(in.priorMedicalSupport));
        deduction("7. Deductions for " + Esc(in.qualifiedAdditionalDependents) +
                      " additional qualified dependents:",
                  r.additionalDependentsDeduction);
        lines_.Line(Tabs({LeftTab(360), RightTab(6880)}),
                    "\\tab 8. Child care expenses: (present action)\\tab " +
                        Dollar(r.childCareExpense));
        const std::string creditTabs = Tabs({LeftTab(720), RightTab(7000)});
        lines_.Line(creditTabs, "\\tab less federal tax credits:\\tab " +
                                    Less(r.federalChildCareCredit));
        lines_.Line(creditTabs, "\\tab less state tax credits:\\tab " +
                                    Less(r.stateChildCareCredit));
        lines_.Line(creditTabs, "\\tab less state tax refund:\\tab " +
                                    Less(r.stateChildCareRefund));
        deduction("Net child care expenses:", r.netChildCareExpense);
        lines_.Raw("\\fs6  \\par");

        lines_.Line(RightTab(8800), "Net Annual Income:\\tab " + Dollar(r.netAnnualIncome));
        lines_.Line(RightTab(8800), std::string("Average Monthly Income: (") +
                                        (petitionerSection ? "Petitioner" : "Respondent") +
                                        ")\\tab " + Dollar(r.netMonthlyIncome));
        lines_.Raw("\\page");
    }

    void AppendGuidelineSection() {
        const CalcResults& r = results_;
        lines_.Line(LeftTab(360), "III.\\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT");
        lines_.Raw("\\pard \\par");
        lines_.Line(LeftTab(360), "A.\\tab Custodial parent's net monthly income: " +
                                      Dollar(r.of(Party::C).netMonthlyIncome));
        const std::string tabs = Tabs({LeftTab(360), RightTab(5700)});
        lines_.Line(tabs, "\\tab Noncustodial parent's net monthly income:\\tab " +
                              Dollar(r.of(Party::NC).netMonthlyIncome) + "\\par\\par");
        lines_.Line(LeftTab(360), "B.\\tab Number of children for whom support is sought:  " +
                                      Esc(c_.childrenForSupport) + "\\par\\par");
        lines_.Line(tabs, "\\tab Guideline percentage\\tab X " +
                              PlainNumber(r.guidelinePercentage * 100) + "%");
        lines_.Raw("\\par");
        lines_.Line(tabs, "C.\\tab Guideline monthly amount of support\\tab " +
                              Dollar(r.guidelineSupport));
        if (c_.showWeeklyAmountOnForm1) {
            lines_.Line(tabs, "\\tab Guideline weekly amount of support\\tab " +
                                  Dollar(WeeklyAmount(r.guidelineSupport)));
        }
        lines_.Raw("\\par");
    }

    void AppendSplitGuidelineSection() {
        const SplitCustody& split = c_.split;
        const Party respondent = Other(petitioner_);
        auto children = [&](Party p) -> const std::string& {
            return p == Party::C ? split.childrenWithCustodialParent
                                 : split.childrenWithNoncustodialParent;
        };
        auto percentage = [&](Party p) {
            return p == Party::C ? split.splitPercentageCustodial : split.splitPercentageNoncustodial;
        };
        auto amount = [&](Party p) {
            return p == Party::C ? split.splitSupportCustodial : split.splitSupportNoncustodial;
        };
        auto childText = [&](Party p) {
            return Esc(children(p)) + (LeadingNumber(children(p)) > 1 ? " children" : " child");
        };
        const std::string twoColumns = Tabs({LeftTab(360), RightTab(5500), RightTab(7200)});

        lines_.Line(LeftTab(360), "III.\\tab CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT");
        lines_.Raw("\\pard \\par");
        lines_.Line(twoColumns, "A.\\tab Petitioner's net monthly income:\\tab " +
                                    Dollar(results_.of(petitioner_).netMonthlyIncome));
        lines_.Raw("\\plain\\f0\\fs20\\tab Respondent's net monthly income:\\tab\\tab " +
                   Dollar(results_.of(respondent).netMonthlyIncome) + "\\par");
        lines_.Line(LeftTab(360),
                    "B.\\tab Number of children for whom support is sought:  (split custody)");
        lines_.Line(LeftTab(360), "\\tab Petitioner has " + childText(petitioner_) +
                                      ", Respondent has " + childText(respondent));
        lines_.Raw("\\par");
        lines_.Line(twoColumns, "\\tab Petitioner's Guideline percentage\\tab X" +
                                    PlainNumber(percentage(petitioner_) * 100) + "%");
        lines_.Raw("\\plain\\f0\\fs20\\tab Respondent's Guideline percentage\\tab\\tab X" +
                   PlainNumber(percentage(respondent) * 100) + "%\\par");
        lines_.Raw("\\par");
        lines_.Line(Tabs({LeftTab(360), RightTab(5500)}),
                    "C.\\tab Petitioner's Guideline amount of support\\tab " +
                        Dollar(amount(petitioner_)));
        lines_.Line(Tabs({LeftTab(360), RightTab(7200)}),
                    "\\tab Respondent's Guideline amount of support\\tab " +
                        Dollar(amount(respondent)));
        if (split.splitPayer == "NC" || split.splitPayer == "C") {
            const Party payer = split.splitPayer == "NC" ? Party::NC : Party::C;
            lines_.Raw("\\tab " + Esc(c_.parent(payer).name) + " owes " +
                       Esc(split.splitNetSupportText) + " in monthly child support\\par");
        }
        lines_.Raw("\\par");
    }

    void AppendVisitationSection() {
        if (c_.visitationBand.starts_with("0")) {
            lines_.Raw("\\pard \\tx360\\plain\\f0\\fs20 IV.\\tab Extraordinary Visitation "
                       "Adjustment - None\\par\\par");
            return;
        }
        const double guideline = results_.guidelineSupport;
        const double rate = VisitationReductionRate(c_.visitationBand);
        const AdjustedSupport adjustment =
            AdjustForVisitation(guideline, rate, LeadingNumber(c_.childrenForSupport));
        const double adjusted = adjustment.amount;
        const bool minimumApplied = adjustment.raisedToMinimum;

        const std::string tabs = Tabs({LeftTab(360), RightTab(5700)});
        lines_.Raw("\\pard \\tx360\\pard \\plain\\fs20\\f0 \\plain\\f0\\fs20 IV.\\tab "
                   "Extraordinary Visitation Adjustment\\par\\par");
        lines_.Line(tabs, "A.\\tab  Guideline amount of child support\\tab\\f2 " +
                              Dollar(guideline));
        lines_.Line(LeftTab(360),
                    "B.\\tab  Number of court-ordered visitation overnights with the "
                    "non-custodial parent: \\f2 " + Esc(c_.visitationBand));
        lines_.Line(tabs, "C.\\tab Extraordinary Visitation Adjustment Percentage:\\tab\\f2 " +
                              FormatNumber(rate, Mask::Percent));
        lines_.Line(tabs, "D.\\tab Extraordinary Visitation Adjustment:\\tab " +
                              Dollar(guideline * rate));
        lines_.Line(tabs, "E.\\tab Guideline Monthly Amount - Adjusted\\tab " + Dollar(adjusted));
        // The note and the weekly amount share one printed line.
        if (minimumApplied) {
            lines_.OpenLineWithOwnReset(LeftTab(720),
                "\\plain\\f0\\fs20\\tab * Minimum child support under guidelines");
        }
        if (c_.showWeeklyAmountOnForm1) {
            lines_.OpenLineWithOwnReset(tabs,
                "\\plain\\fs20\\f0 \\tab Guideline Weekly Amount - Adjusted\\tab " +
                    Dollar(WeeklyAmount(adjusted)));
        }
        lines_.Raw("\\par");
    }

    void AppendFindingsAndSignatures() {
        const Party respondent = Other(petitioner_);
        const PartyDetails& pet = f_.party(petitioner_);
        const PartyDetails& res = f_.party(respondent);
        const std::string role = Esc(role_);

        lines_.Line(LeftTab(360), "V.\\tab Special Findings\\par");
        lines_.Raw("\\par");
        lines_.Line(LeftTab(360),
                    "A.\\tab Income imputed to Respondent:  " + Esc(res.imputedIncome) + "\\par\\par");
        lines_.Line(LeftTab(360),
                    "\\tab Income imputed to Petitioner:  " + Esc(pet.imputedIncome) + "\\par\\par");
        lines_.Line(LeftTab(360), "B.\\tab Estimated income of Respondent:  " +
                                      Esc(res.estimatedIncome) + "\\par\\par");
        lines_.Line(LeftTab(360),
                    "\\tab Estimated income of Petitioner:  " + Esc(pet.estimatedIncome));
        lines_.Raw("\\par");
        lines_.Line(LeftTab(360), "C.\\tab Deviations made from Child Support Guidelines:");
        if (!f_.deviations.empty()) lines_.Line(LeftTab(720), "\\tab " + Esc(f_.deviations));
        lines_.Raw("\\par");
        lines_.Line(LeftTab(360),
                    "D.\\tab Requested amount of child support:  " + Esc(f_.requestedChildSupport));
        lines_.Raw("\\par");
        lines_.Raw(" STATE OF IOWA, COUNTY OF " + Esc(UpperCase(f_.countyWhereFiling)) +
                   ":   ss:\\par\\par");

        const std::optional<Party> affiantParty = PartyInRole(f_, role_);
        const std::string affiant = affiantParty ? c_.parent(*affiantParty).name : std::string();
        lines_.LineWithOwnReset(LeftTab(1080),
            "\\plain\\f0\\fs20\\tab I, " + Esc(UpperCase(affiant)) +
                ", do hereby swear or affirm that the foregoing statement is true, complete "
                "and correct as I verily believe from all information available to me at "
                "this time.\\par\\par\\par");
        lines_.ResetLine(" Date: __________________         "
                   "__________________________________________\\par");
        lines_.LineWithOwnReset(LeftTab(5000), "\\plain\\f0\\fs20\\tab (" + role + ")\\par");
        lines_.Raw("\\par\\par");
        lines_.LineWithOwnReset(LeftTab(720),
            "\\plain\\f0\\fs20\\tab The undersigned attorney for the " + role +
                " hereby certifies that the foregoing Child Support Guidelines Worksheets were "
                "prepared by me or at my direction in good faith reliance upon information "
                "available to me at this time.\\par\\par\\par");
        lines_.ResetLine(" Date: __________________         "
                   "__________________________________________\\par");
        std::string lawyer = Esc(f_.lawyerName);
        if (!f_.lawyerPin.empty()) lawyer += ", PIN# " + Esc(f_.lawyerPin);
        lines_.Line(LeftTab(4000), "\\tab " + lawyer);
        lines_.Line(LeftTab(4000), "\\tab (Attorney for " + role + ")");
        if (!f_.firmName.empty()) {
            lines_.LineWithOwnReset(LeftTab(4000), "\\plain\\f0\\fs20 \\tab " + Esc(f_.firmName));
        }
        lines_.Raw("\\par");
        lines_.LineWithOwnReset("", "\\plain\\f0\\fs20\\qc " + std::string(74, '_') + "\\par");
        lines_.ResetLine(std::string("\\f0\\fs14 ") + kFooterText + "\\par");
        lines_.Raw("\\par");
        lines_.Raw("} ");
    }

    const CalcResults& results_;
    const CaseRecord& c_;
    const FormsInfo& f_;
    const Party petitioner_;
    const std::string role_;
    std::string out_;
    RtfParagraphs lines_;
};

}  // namespace

std::string ComposeWorksheetForm1(const DocumentInput& input) {
    return Form1Writer(input.caseRecord, input.results).Compose();
}

}  // namespace qm
