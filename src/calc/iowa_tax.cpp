// Pass steps 11 to 14: Iowa income, rate schedule, credits and ending tax.
#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "calc/school_surtax.h"
#include "calc/settled_value.h"
#include "text/amount_text.h"

namespace qm {
namespace {

std::optional<double> IowaStandardDeduction(const IowaRules& rules, std::string_view filingStatus) {
    // The legacy "1/2 Joint Status" of earlier years' files is one spouse's
    // share of a joint return: like its personal credit, its deduction is the
    // one-person amount rather than whatever the last pass left.
    if (filingStatus == "Single" || filingStatus == "Separated" ||
        filingStatus == "1/2 Joint Status") {
        return rules.standardDeductionOnePerson;
    }
    if (filingStatus == "Head of House" || filingStatus == "Joint") {
        return rules.standardDeductionTwoPersons;
    }
    return std::nullopt;
}

double IowaScheduleTax(const IowaSchedule& schedule, double taxableIncome) {
    const double taxable = Settled(taxableIncome);
    double lowerLimit = 0.0;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduleRow& bracket = schedule[i];
        const bool last = i + 1 == schedule.size();
        if (last || taxable <= bracket.upTo) {
            return bracket.base + bracket.rate * (taxable - lowerLimit);
        }
        lowerLimit = bracket.upTo;
    }
    return 0.0;  // not reached: the last bracket takes every income
}

double SpousalSupportDeduction(const CaseRecord& caseRecord, const ParentInputs& parent) {
    return caseRecord.keepSpousalSupportTaxable ? 0.0 : LeadingNumber(parent.priorSpousalSupport);
}

}  // namespace

double IowaRateScheduleTax(const IowaRules& rules, double taxableIncome) {
    return IowaScheduleTax(rules.schedule, taxableIncome);
}

void StepIowaIncome(PassContext& ctx, Party party) {
    const CaseRecord& caseRecord = ctx.caseRecord();
    const ParentInputs& parent = caseRecord.parent(party);
    PartyResults& results = ctx.results().of(party);

    results.stateGrossIncome =
        MainIncomeAmounts(parent) + FlaggedOtherIncome(parent, &OtherIncome::subjectToStateTax);
    results.stateSelfEmploymentDeduction = static_cast<double>(results.halfSelfEmploymentTax);
    // A filing status text of no known kind keeps what the last pass left.
    if (const auto deduction = IowaStandardDeduction(ctx.rules().iowa, parent.filingStatus)) {
        results.stateStandardDeduction = *deduction;
    }
    const std::string& deductionOverride =
        caseRecord.overridesOf(party).stateStandardDeductionOverride;
    if (IsOverridden(deductionOverride)) {
        results.stateStandardDeduction = LeadingNumber(deductionOverride);
    }
    results.spousalSupportDeduction = SpousalSupportDeduction(caseRecord, parent);

    const double taxable = results.stateGrossIncome - results.federalTax -
                           results.stateStandardDeduction -
                           results.stateSelfEmploymentDeduction - results.spousalSupportDeduction;
    results.stateTaxableIncome = taxable < 0 ? 0.0 : taxable;
}

void StepIowaTableTax(PassContext& ctx, Party party) {
    PartyResults& results = ctx.results().of(party);
    results.stateTableTax = IowaRateScheduleTax(ctx.rules().iowa, results.stateTaxableIncome);
}

void StepIowaCredits(PassContext& ctx, Party party) {
    const IowaRules& rules = ctx.rules().iowa;
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& results = ctx.results().of(party);
    const std::string& status = parent.filingStatus;

    double credits = rules.personalCredit;
    if (status == "Head of House" || status == "Joint") credits += rules.secondPersonalCredit;
    if (parent.over65 == "Yes") credits += rules.over65Credit;
    if (parent.blind == "Yes") credits += rules.blindCredit;
    credits += rules.dependentCredit * LeadingNumber(parent.taxDependentChildren);
    results.statePersonalCredits = credits;

    results.stateNetIncome = results.stateGrossIncome - results.stateSelfEmploymentDeduction -
                             results.spousalSupportDeduction;
    const double netIncome = Settled(results.stateNetIncome);

    // The alternate tax: every status but "Single" pays at most the top rate
    // on the net income above the limit.
    if (rules.alternateTaxFrom && status != "Single" && netIncome > *rules.alternateTaxFrom) {
        const double alternate = rules.alternateTaxRate * (results.stateNetIncome - *rules.alternateTaxFrom);
        results.stateTableTax = std::min(static_cast<double>(results.stateTableTax), alternate);
    }

    const double exemptUpTo = status == "Single" ? rules.lowIncomeLimitSingle : rules.lowIncomeLimitOther;
    const bool exempt = netIncome <= exemptUpTo;
    results.stateLowIncomeExempt = exempt ? 1.0 : 0.0;
    if (exempt) results.stateTableTax = 0.0;
}

void StepIowaTax(PassContext& ctx, Party party) {
    const CaseRecord& caseRecord = ctx.caseRecord();
    const IowaRules& rules = ctx.rules().iowa;
    PartyResults& results = ctx.results().of(party);
    const AdditionalCredits& credits = caseRecord.creditsOf(party);

    // The personal credits and the Iowa EIC are not refundable.
    double tax = results.stateTableTax - results.statePersonalCredits - results.stateEic;
    if (tax < 0) tax = 0.0;
    // The additional state credit has no floor: a larger credit leaves a
    // negative tax, which raises the guideline net income.
    const std::string& additionalCredit = credits.additionalStateCredit.amount;
    if (!additionalCredit.empty()) tax -= LeadingNumber(additionalCredit);

    // "Single": the tax may not leave less than the kept net income.
    if (rules.singleNetIncomeKept && caseRecord.parent(party).filingStatus == "Single") {
        const double most = std::max(0.0, results.stateNetIncome - *rules.singleNetIncomeKept);
        tax = std::min(tax, most);
    }

    const double rate = SchoolSurtaxRate(credits.schoolDistrict);
    results.schoolSurtaxRate = rate;
    results.schoolSurtax = 0.0;
    if (tax > 0) {
        results.schoolSurtax = tax * rate;
        tax += results.schoolSurtax;
    }

    const std::string& taxOverride = caseRecord.overridesOf(party).stateTaxOverride;
    if (IsOverridden(taxOverride)) tax = LeadingNumber(taxOverride);
    results.stateTax = tax;
}

}  // namespace qm
