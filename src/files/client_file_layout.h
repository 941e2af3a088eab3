// The fixed part of a client file, lines 2 to 782, position by position. The
// writer and both readers walk this one description, so a value can never be
// written to one line and read from another.
#pragma once

#include <string_view>

#include "calc/calc_results.h"
#include "case/case_record.h"

namespace qm {

namespace client_file {
inline constexpr std::string_view kCurrentMarker = "WQMK04";
inline constexpr std::string_view kMarker1999 = "WQMK99";
inline constexpr int kDosProgramLineCount = 235;
// VisitFixedLines hands this position to notes. After it, only reserved lines follow up to
// kLastFixedLine.
inline constexpr int kNotesLine = 382;
// The first of the lines reserved after the child care overrides; earlier
// versions write it empty and read past it.
inline constexpr int kTaxRulesLine = 220;
// The password line and the stream opener sit directly after the fixed part, at 782 + 1 and 782 +
// 2.
inline constexpr int kLastFixedLine = 782;
inline constexpr int kPasswordLine = 783;
inline constexpr int kBeginStreamLine = 784;
inline constexpr std::string_view kBeginStream = "begin stream";
inline constexpr std::string_view kEndStream = "end stream";
// The 1999 layout keeps lines 2 to 149 in place, then its lists, then the
// values of lines 150 to 219, 65 reserved lines and the password line.
inline constexpr int kLast1999LineBeforeLists = 149;
// This is one line before kTaxRulesLine. So the 1999 reader stops just short of the tax rules
// line, and every value from 220 on keeps its default.
inline constexpr int kLast1999LineAfterLists = 219;
// Read1999File counts this many lines past its current line after the values up to 219, then reads
// the password line that follows.
inline constexpr int k1999ReservedAfterValues = 65;
}  // namespace client_file

// Calls one visitor member per line (or range of reserved lines) in line
// order. CaseT and ResultsT are the records, const for writing. The visitor
// provides:
//   text(line, string&)              a text as held
//   flag(line, bool&)                a check box state
//   integer(line, int&)              a number held as a whole number
//   optionalNumber(line, ResultValue&) a number that may never have been set
//   countText(line, string&)         a count list text, read back as a number
//   visitationBand(line, string&)
//   petitioner(line, string&, Party) one of the two petitioner lines
//   representedRole(line, string&)
//   notes(line, string&)             the multi-line case notes
//   taxRules(line, TaxRuleSet&)      the case's tax rule set (empty: the program's)
//   reserved(first, last)            lines that are always empty
//   result(line, const ResultValue&) a value of the last pass, never read back
//   resultText(line, const string&)
template <typename CaseT, typename ResultsT, typename Visitor>
void VisitFixedLines(CaseT& c, ResultsT& r, Visitor& v) {
    // These are references into the records themselves, so a reading visitor fills the case
    // directly. With const records they are const references, and a writing visitor can only read
    // through them.
    auto& nc = c.parents[Index(Party::NC)];
    auto& cp = c.parents[Index(Party::C)];
    auto& ncOver = c.overrides[Index(Party::NC)];
    auto& cOver = c.overrides[Index(Party::C)];
    auto& ncCredits = c.credits[Index(Party::NC)];
    auto& cCredits = c.credits[Index(Party::C)];
    auto& f = c.forms;
    auto& ncInfo = f.parties[Index(Party::NC)];
    auto& cInfo = f.parties[Index(Party::C)];
    auto& a = c.affidavit;
    auto& ncRes = r.parties[Index(Party::NC)];
    auto& cRes = r.parties[Index(Party::C)];
    // Visits one PartyResults member for NC at line and for C at line + 1. For example,
    // results(294, &R::exemptionCount) covers 294 and 295, which is why the pairs below step by
    // two.
    const auto results = [&](int line, auto member) {
        v.result(line, ncRes.*member);
        v.result(line + 1, cRes.*member);
    };

    v.text(2, nc.name);
    v.text(3, cp.name);
    v.text(4, nc.wageIncome);
    v.text(5, cp.wageIncome);
    v.text(6, nc.selfEmploymentIncome);
    v.text(7, cp.selfEmploymentIncome);
    v.text(8, nc.alimonyIncome);
    v.text(9, cp.alimonyIncome);
    v.text(10, nc.interestIncome);
    v.text(11, cp.interestIncome);
    // The counter gives each parent eight lines: NC takes 12 to 19 and C takes 20 to 27. Fixed
    // numbering then resumes at 28, and adding a field here would collide with it.
    int line = 12;
    for (auto* p : {&nc, &cp}) {
        v.text(line++, p->unionDues);
        v.text(line++, p->mandatoryPension);
        v.text(line++, p->medicalInsurance);
        v.text(line++, p->unreimbursedMedical);
        v.text(line++, p->priorChildSupport);
        v.text(line++, p->priorSpousalSupport);
        v.text(line++, p->priorMedicalSupport);
        v.text(line++, p->childCareExpense);
    }
    v.text(28, nc.otherIncome[0].description);
    v.text(29, nc.otherIncome[0].amount);
    v.text(30, nc.otherIncome[1].description);
    v.text(31, nc.otherIncome[1].amount);
    v.text(32, ncOver.federalTaxOverride);
    v.text(33, ncOver.stateTaxOverride);
    v.text(34, cp.otherIncome[0].description);
    v.text(35, cp.otherIncome[0].amount);
    v.text(36, cp.otherIncome[1].description);
    v.text(37, cp.otherIncome[1].amount);
    v.text(38, ncOver.ficaOverride);
    v.text(39, ncOver.federalStandardDeductionOverride);
    v.text(40, ncOver.stateStandardDeductionOverride);
    v.text(41, cOver.federalTaxOverride);
    v.text(42, cOver.stateTaxOverride);
    v.text(43, cOver.ficaOverride);
    v.text(44, cOver.federalStandardDeductionOverride);
    v.text(45, cOver.stateStandardDeductionOverride);
    v.text(46, ncInfo.employers[0].name);
    v.text(47, ncInfo.employers[1].name);
    v.text(48, cInfo.employers[0].name);
    v.text(49, cInfo.employers[1].name);
    v.text(50, f.docketNumber);
    v.text(51, f.exhibitNumber);
    v.text(52, f.requestedChildSupport);
    v.text(53, f.countyWhereFiling);
    v.text(54, f.deviations);
    v.text(55, ncInfo.imputedIncome);
    v.text(56, f.lawyerName);
    v.text(57, cInfo.imputedIncome);
    v.text(58, ncInfo.estimatedIncome);
    v.text(59, cInfo.estimatedIncome);
    v.text(60, f.worksheetDate);
    v.text(61, f.dependents);
    v.text(62, f.firmName);
    v.text(63, f.firmStreet);
    v.text(64, f.firmCity);
    v.text(65, f.firmState);
    v.text(66, f.firmZipCode);
    v.text(67, f.firmPhone);
    v.text(68, f.copyTo[0]);
    v.text(69, f.copyTo[1]);
    v.text(70, f.rememberedReserved[0]);
    v.text(71, f.rememberedReserved[1]);
    v.text(72, f.rememberedReserved[2]);
    v.text(73, f.rememberedReserved[3]);
    v.text(74, ncOver.eicOverride);
    v.text(75, cOver.eicOverride);
    v.reserved(76, 76);
    v.text(77, nc.qualifiedAdditionalDependents);
    v.text(78, cp.qualifiedAdditionalDependents);
    v.text(79, nc.taxDependentChildren);
    v.text(80, nc.eicChildren);
    v.text(81, cp.taxDependentChildren);
    v.text(82, cp.eicChildren);
    v.text(83, nc.over65);
    v.text(84, cp.over65);
    v.text(85, nc.blind);
    v.text(86, cp.blind);
    v.text(87, nc.filingStatus);
    v.text(88, cp.filingStatus);
    v.text(89, c.childrenForSupport);
    v.reserved(90, 90);
    v.text(91, nc.childrenInChildCare);
    v.reserved(92, 92);
    v.text(93, cp.childrenInChildCare);
    // Both lines describe the same petitionerParty field. The Party argument tells the visitor
    // which party each line stands for.
    v.petitioner(94, f.petitionerParty, Party::NC);
    v.petitioner(95, f.petitionerParty, Party::C);
    v.representedRole(96, f.representedRole);
    line = 97;
    for (auto* p : {&nc, &cp}) {
        for (auto& income : p->otherIncome) {
            v.flag(line++, income.subjectToFederalTax);
            v.flag(line++, income.subjectToStateTax);
            v.flag(line++, income.subjectToFica);
            v.flag(line++, income.countsForEic);
        }
    }
    v.integer(113, ncInfo.incomeFromFinancialStatement);
    v.integer(114, ncInfo.incomeFromOtherSources);
    v.integer(115, cInfo.incomeFromFinancialStatement);
    v.integer(116, cInfo.incomeFromOtherSources);
    v.text(117, a.assetEntry.ownership);
    v.text(118, a.spousesShareDwelling);
    v.text(119, a.childrenResidence);
    v.text(120, a.financialStatusDate.month);
    v.text(121, a.financialStatusDate.day);
    v.text(122, a.financialStatusDate.year);
    v.text(123, a.swornDate.month);
    v.text(124, a.swornDate.day);
    v.text(125, a.swornDate.year);
    v.text(126, a.otherDeductions[Index(Party::NC)][0].description);
    v.text(127, a.otherDeductions[Index(Party::NC)][1].description);
    v.text(128, a.assetEntry.description);
    v.text(129, a.assetEntry.marketValue);
    v.text(130, a.assetEntry.encumbrance);
    v.text(131, a.attorneyRetainerFee[Index(Party::NC)]);
    v.text(132, a.attorneyRetainerFee[Index(Party::C)]);
    v.text(133, a.disabilityUnemploymentInsurance[Index(Party::NC)]);
    v.text(134, a.otherDeductions[Index(Party::NC)][0].amount);
    v.text(135, a.otherDeductions[Index(Party::NC)][1].amount);
    v.text(136, a.childrenPhysicalCare);
    v.text(137, a.expenseEntry.description);
    v.text(138, a.expenseEntry.amount);
    v.text(139, a.installmentEntry.description);
    v.text(140, a.installmentEntry.monthlyPayment);
    v.text(141, a.installmentEntry.balanceDue);
    v.text(142, a.affiantRequestedChildSupport);
    v.text(143, a.affiantRequestedSpousalSupport);
    v.text(144, a.affiantRequestedAttorneyFees);
    v.text(145, a.disabilityUnemploymentInsurance[Index(Party::C)]);
    v.text(146, a.otherDeductions[Index(Party::C)][0].description);
    v.text(147, a.otherDeductions[Index(Party::C)][0].amount);
    v.text(148, a.otherDeductions[Index(Party::C)][1].description);
    v.text(149, a.otherDeductions[Index(Party::C)][1].amount);
    v.text(150, f.lawyerPin);
    // The split mode goes through optionalNumber, so a case where it was never set can be told
    // apart from one set to a number.
    v.optionalNumber(151, c.split.splitMode);
    v.text(152, c.split.childrenWithCustodialParent);
    v.text(153, c.split.childrenWithNoncustodialParent);
    // Four credit lines each: NC takes 154 to 157 and C takes 158 to 161, ending just before the
    // addresses at 162.
    line = 154;
    for (auto* credits : {&ncCredits, &cCredits}) {
        v.text(line++, credits->additionalFederalCredit.description);
        v.text(line++, credits->additionalFederalCredit.amount);
        v.text(line++, credits->additionalStateCredit.description);
        v.text(line++, credits->additionalStateCredit.amount);
    }
    line = 162;
    for (auto* info : {&ncInfo, &cInfo}) {
        v.text(line++, info->street);
        v.text(line++, info->city);
        v.text(line++, info->state);
        v.text(line++, info->zipCode);
        v.text(line++, info->socialSecurityNumber);
    }
    v.reserved(172, 184);
    v.text(185, ncInfo.countyOfResidence);
    v.text(186, cInfo.countyOfResidence);
    // Eight contact lines each: NC takes 187 to 194 and C takes 195 to 202, so the first case
    // reserved text falls on 203.
    line = 187;
    for (auto* info : {&ncInfo, &cInfo}) {
        v.text(line++, info->mailingStreet);
        v.text(line++, info->mailingCity);
        v.text(line++, info->mailingState);
        v.text(line++, info->mailingZipCode);
        v.text(line++, info->homePhone);
        v.text(line++, info->workPhone);
        v.text(line++, info->driversLicenseNumber);
        v.text(line++, info->employers[0].phone);
    }
    v.text(203, f.caseReserved[0]);
    v.reserved(204, 204);
    v.text(205, f.caseReserved[1]);
    v.reserved(206, 206);
    v.text(207, ncInfo.employers[0].street);
    v.text(208, cInfo.employers[0].street);
    v.reserved(209, 209);
    v.text(210, f.firmFax);
    v.flag(211, c.freezeChildTaxCredit);
    // Four child care overrides each: NC takes 212 to 215 and C takes 216 to 219. This is the last
    // line the 1999 layout also holds, and the tax rules follow at 220.
    line = 212;
    for (auto* over : {&ncOver, &cOver}) {
        v.text(line++, over->childCareFederalCreditOverride);
        v.text(line++, over->childCareStateCreditOverride);
        v.text(line++, over->childCareStateRefundOverride);
        v.text(line++, over->childCareNetExpenseOverride);
    }
    v.taxRules(client_file::kTaxRulesLine, c.taxRuleSet);
    v.reserved(client_file::kTaxRulesLine + 1, 282);
    // These counts are kept as text but go through countText, so the visitor can treat them as
    // numbers when reading back.
    v.countText(283, ncCredits.dependentsAge17AndOlder);
    v.countText(284, cCredits.dependentsAge17AndOlder);
    v.visitationBand(285, c.visitationBand);
    v.flag(286, c.showWeeklyAmountOnForm1);
    v.flag(287, c.keepSpousalSupportTaxable);
    v.text(288, ncCredits.schoolDistrict);
    v.text(289, cCredits.schoolDistrict);
    v.flag(290, ncOver.includeSpouseExemptionWhenJoint);
    v.flag(291, cOver.includeSpouseExemptionWhenJoint);
    v.reserved(292, 293);

    using R = PartyResults;
    // From here the pairs run 294/295, 296/297 and so on. Each NC value sits on an even line and
    // its C value on the following odd one, up to the single lines below.
    results(294, &R::exemptionCount);
    results(296, &R::personalExemptions);
    results(298, &R::additionalStandardDeduction);
    results(300, &R::federalStandardDeduction);
    results(302, &R::federalGrossIncome);
    results(304, &R::stateGrossIncome);
    results(306, &R::federalEic);
    results(308, &R::spousalSupportDeduction);
    results(310, &R::federalTaxableIncome);
    // The filing status codes are text results, so they use resultText on one line each, keeping
    // the even/odd pairing for 314.
    v.resultText(312, ncRes.filingStatusCode);
    v.resultText(313, cRes.filingStatusCode);
    results(314, &R::federalTax);
    results(316, &R::eicEarnedIncome);
    results(318, &R::stateEic);
    results(320, &R::halfSelfEmploymentTax);
    results(322, &R::stateTableTax);
    results(324, &R::stateTaxableIncome);
    results(326, &R::stateTax);
    v.reserved(328, 329);  // a result no step assigns
    results(330, &R::childCareCreditsComputed);
    results(332, &R::additionalDependentsDeduction);
    results(334, &R::federalChildCareCredit);
    results(336, &R::stateChildCareCredit);
    results(338, &R::stateChildCareRefund);
    results(340, &R::netChildCareExpense);
    results(342, &R::childCareExpense);
    results(344, &R::netAnnualIncome);
    results(346, &R::totalDeductions);
    results(348, &R::netMonthlyIncome);
    results(350, &R::ficaTax);
    results(352, &R::guidelineGrossIncome);
    results(354, &R::ficaIncome);
    results(356, &R::ficaOnWages);
    results(358, &R::stateSelfEmploymentDeduction);
    results(360, &R::stateStandardDeduction);
    results(362, &R::statePersonalCredits);
    // The guideline percentage and support are values for the whole case, one line each. They use
    // up 364 and 365, so the next pair starts at 366.
    v.result(364, r.guidelinePercentage);
    v.result(365, r.guidelineSupport);
    results(366, &R::federalTaxBeforeCredits);
    v.result(368, r.affidavitTotalAssets);
    results(369, &R::stateNetIncome);
    results(371, &R::stateLowIncomeExempt);
    v.result(373, r.adjustedSupport);
    results(374, &R::schoolSurtax);
    results(376, &R::schoolSurtaxRate);
    results(378, &R::federalAdjustedGrossIncome);
    // The last pair ends at 379, so 380 and 381 stay empty and the notes land exactly on
    // kNotesLine.
    v.reserved(380, 381);  // a flag no step assigns
    v.notes(client_file::kNotesLine, f.caseNotes);
    v.reserved(383, client_file::kLastFixedLine);
}

}  // namespace qm
