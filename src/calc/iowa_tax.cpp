// Pass steps 11 to 14: Iowa income, rate schedule, credits and ending tax.
#include <array>
#include <optional>
#include <string_view>

#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "calc/school_surtax.h"
#include "calc/settled_value.h"
#include "text/amount_text.h"

namespace qm {
namespace {

std::optional<double> IowaStandardDeduction(std::string_view filingStatus) {
    // The legacy "1/2 Joint Status" of earlier years' files is one spouse's
    // share of a joint return: like its personal credit, its deduction is the
    // one-person amount rather than whatever the last pass left.
    if (filingStatus == "Single" || filingStatus == "Separated" ||
        filingStatus == "1/2 Joint Status") {
        return 1580.0;
    }
    if (filingStatus == "Head of House" || filingStatus == "Joint") return 3880.0;
    return std::nullopt;
}

struct IowaBracket {
    double upTo;
    double rate;
    double base;  // the tax at the bracket's lower limit, to the cent
};

constexpr std::array<IowaBracket, 9> kIowaSchedule = {{
    {1242, 0.0036, 0},
    {2484, 0.0072, 4.47},
    {4968, 0.0243, 13.41},
    {11178, 0.0450, 73.77},
    {18630, 0.0612, 353.22},
    {24840, 0.0648, 809.28},
    {37260, 0.0680, 1211.69},
    {55890, 0.0792, 2056.25},
    {0, 0.0898, 3531.75},  // above 55,890
}};

double IowaScheduleTax(double taxableIncome) {
    const double taxable = Settled(taxableIncome);
    double lowerLimit = 0.0;
    for (std::size_t i = 0; i < kIowaSchedule.size(); ++i) {
        const IowaBracket& bracket = kIowaSchedule[i];
        const bool last = i + 1 == kIowaSchedule.size();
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

void StepIowaIncome(PassContext& ctx, Party party) {
    const CaseRecord& caseRecord = ctx.caseRecord();
    const ParentInputs& parent = caseRecord.parent(party);
    PartyResults& results = ctx.results().of(party);

    results.stateGrossIncome =
        MainIncomeAmounts(parent) + FlaggedOtherIncome(parent, &OtherIncome::subjectToStateTax);
    results.stateSelfEmploymentDeduction = static_cast<double>(results.halfSelfEmploymentTax);
    // A filing status text of no known kind keeps what the last pass left.
    if (const auto deduction = IowaStandardDeduction(parent.filingStatus)) {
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
    results.stateTableTax = IowaScheduleTax(results.stateTaxableIncome);
}

void StepIowaCredits(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    PartyResults& results = ctx.results().of(party);
    const std::string& status = parent.filingStatus;

    double credits = 40.0;
    if (status == "Head of House" || status == "Joint") credits += 40.0;
    if (parent.over65 == "Yes") credits += 20.0;
    if (parent.blind == "Yes") credits += 20.0;
    credits += 40.0 * LeadingNumber(parent.taxDependentChildren);
    results.statePersonalCredits = credits;

    results.stateNetIncome = results.stateGrossIncome - results.stateSelfEmploymentDeduction -
                             results.spousalSupportDeduction;

    const double exemptUpTo = status == "Single" ? 9000.0 : 13500.0;
    const bool exempt = Settled(results.stateNetIncome) <= exemptUpTo;
    results.stateLowIncomeExempt = exempt ? 1.0 : 0.0;
    if (exempt) results.stateTableTax = 0.0;
}

void StepIowaTax(PassContext& ctx, Party party) {
    const CaseRecord& caseRecord = ctx.caseRecord();
    PartyResults& results = ctx.results().of(party);
    const AdditionalCredits& credits = caseRecord.creditsOf(party);

    // The personal credits and the Iowa EIC are not refundable.
    double tax = results.stateTableTax - results.statePersonalCredits - results.stateEic;
    if (tax < 0) tax = 0.0;
    // The additional state credit has no floor: a larger credit leaves a
    // negative tax, which raises the guideline net income.
    const std::string& additionalCredit = credits.additionalStateCredit.amount;
    if (!additionalCredit.empty()) tax -= LeadingNumber(additionalCredit);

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
