// The federal steps of the pass: gross income, child tax credit, exemptions
// and deductions, adjusted gross income, phase-out, taxable income and tax.
#include "calc/federal_tax_rules.h"
#include "calc/filing_status.h"
#include "calc/income_sums.h"
#include "calc/pass_steps.h"
#include "text/amount_text.h"
#include "text/number_masks.h"

namespace qm {

namespace {
constexpr const char* kChildTaxCreditDescription = "Child Tax Credit";
}  // namespace

void StepFederalGrossIncome(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    ctx.results().of(party).federalGrossIncome =
        MainIncomeAmounts(parent) + FlaggedOtherIncome(parent, &OtherIncome::subjectToFederalTax);
}

void StepChildTaxCredit(PassContext& ctx, Party party) {
    CaseRecord& record = ctx.caseRecord();
    if (record.freezeChildTaxCredit) return;  // the user's own entry stands
    const ParentInputs& parent = record.parent(party);
    DescribedAmount& credit = record.creditsOf(party).additionalFederalCredit;
    const double children = LeadingNumber(parent.taxDependentChildren) -
                            LeadingNumber(record.creditsOf(party).dependentsAge17AndOlder);
    const auto amount = ChildTaxCredit(ClassifyFilingStatus(parent.filingStatus), children,
                                       ctx.results().of(party).federalGrossIncome);
    if (!amount) return;
    credit.amount = FormatNumber(*amount, Mask::Plain);
    if (*amount > 0) credit.description = kChildTaxCreditDescription;
}

void StepExemptionsAndDeductions(PassContext& ctx, Party party) {
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    const TaxOverrides& overrides = ctx.caseRecord().overridesOf(party);
    PartyResults& r = ctx.results().of(party);
    const FilingStatusKind status = ClassifyFilingStatus(parent.filingStatus);

    double count = LeadingNumber(parent.taxDependentChildren) + 1.0;
    const bool joint = status == FilingStatusKind::Joint;
    if (joint && overrides.includeSpouseExemptionWhenJoint) count += 1.0;
    r.exemptionCount = count;
    r.personalExemptions = kExemptionAmount * count;

    if (parent.over65 == "Yes" || parent.blind == "Yes") {
        if (const auto extra = AdditionalStandardDeduction(status)) r.additionalStandardDeduction = *extra;
    } else {
        r.additionalStandardDeduction = 0.0;
    }
    if (const auto standard = FederalStandardDeduction(status)) r.federalStandardDeduction = *standard;
    if (IsOverridden(overrides.federalStandardDeductionOverride)) {
        r.federalStandardDeduction = LeadingNumber(overrides.federalStandardDeductionOverride);
    }
}

void StepAdjustedGrossIncome(PassContext& ctx, Party party) {
    const CaseRecord& record = ctx.caseRecord();
    PartyResults& r = ctx.results().of(party);
    // The option keeps spousal support in taxable income; the guideline
    // deductions still subtract it.
    r.spousalSupportDeduction = record.keepSpousalSupportTaxable
                                    ? 0.0
                                    : LeadingNumber(record.parent(party).priorSpousalSupport);
    r.federalAdjustedGrossIncome =
        r.federalGrossIncome - r.spousalSupportDeduction - r.halfSelfEmploymentTax;
}

void StepExemptionPhaseOut(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    // The threshold follows this pass's filing status, so that the same
    // inputs always give the same exemptions.
    const FilingStatusKind status = ClassifyFilingStatus(ctx.caseRecord().parent(party).filingStatus);
    r.personalExemptions = PhasedOutExemptions(status, r.personalExemptions, r.federalAdjustedGrossIncome);
}

void StepFederalTaxableIncome(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    const double taxable = r.federalGrossIncome - r.personalExemptions - r.additionalStandardDeduction -
                           r.federalStandardDeduction - r.spousalSupportDeduction -
                           r.halfSelfEmploymentTax;
    r.federalTaxableIncome = taxable > 0 ? taxable : 0.0;
}

void StepFederalTax(PassContext& ctx, Party party) {
    const CaseRecord& record = ctx.caseRecord();
    const ParentInputs& parent = record.parent(party);
    const std::string& creditText = record.creditsOf(party).additionalFederalCredit.amount;
    const std::string& overrideText = record.overridesOf(party).federalTaxOverride;
    PartyResults& r = ctx.results().of(party);

    r.filingStatusCode = FilingStatusCode(parent.filingStatus);
    const auto scheduleTax = FederalScheduleTax(ClassifyFilingStatus(parent.filingStatus),
                                                r.federalTaxableIncome);
    if (scheduleTax) {
        double tax = *scheduleTax;
        if (!creditText.empty()) {
            r.federalTaxBeforeCredits = tax;
            tax -= LeadingNumber(creditText);
        }
        r.federalTax = tax < 0 ? 0.0 : tax;
    }
    // Without a schedule the tax of the last pass stands; the credit is not
    // taken off it again.
    if (IsOverridden(overrideText)) r.federalTax = LeadingNumber(overrideText);
}

}  // namespace qm
