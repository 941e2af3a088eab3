// The federal steps of the pass: gross income, child tax credit, exemptions
// and deductions, adjusted gross income, phase-out, taxable income and tax.
#include <algorithm>

#include "calc/federal_credits.h"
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
    // Gross income is the main income amounts plus the other income flagged as subject to federal
    // tax.
    ctx.results().of(party).federalGrossIncome =
        MainIncomeAmounts(parent) + FlaggedOtherIncome(parent, &OtherIncome::subjectToFederalTax);
}

void StepChildTaxCredit(PassContext& ctx, Party party) {
    CaseRecord& record = ctx.caseRecord();
    if (record.freezeChildTaxCredit) return;  // the user's own entry stands
    const ChildTaxCreditRules& rules = ctx.rules().childTaxCredit;
    const ParentInputs& parent = record.parent(party);
    const PartyResults& r = ctx.results().of(party);
    DescribedAmount& credit = record.creditsOf(party).additionalFederalCredit;
    // Dependents aged 17 and older are taken out; a negative result counts as no children in
    // ChildTaxCredit.
    const double children = LeadingNumber(parent.taxDependentChildren) -
                            LeadingNumber(record.creditsOf(party).dependentsAge17AndOlder);
    // Reads whatever federalAdjustedGrossIncome holds when this step runs.
    const double income = rules.measuredOn == CreditIncome::AdjustedGrossIncome
                              ? static_cast<double>(r.federalAdjustedGrossIncome)
                              : static_cast<double>(r.federalGrossIncome);
    const auto amount =
        ChildTaxCredit(rules, ClassifyFilingStatus(parent.filingStatus), children, income);
    // An Unknown filing status gives no amount, so the earlier entry stays as it is.
    if (!amount) return;
    credit.amount = FormatNumber(*amount, Mask::Plain);
    // An amount of 0 is still written, but the description is left as it was.
    if (*amount > 0) credit.description = kChildTaxCreditDescription;
}

void StepExemptionsAndDeductions(PassContext& ctx, Party party) {
    const FederalRules& rules = ctx.rules().federal;
    const ParentInputs& parent = ctx.caseRecord().parent(party);
    const TaxOverrides& overrides = ctx.caseRecord().overridesOf(party);
    PartyResults& r = ctx.results().of(party);
    const FilingStatusKind status = ClassifyFilingStatus(parent.filingStatus);

    // The parent counts as one exemption besides the dependents: 2 children, joint, with the
    // spouse flag set gives 4.
    double count = LeadingNumber(parent.taxDependentChildren) + 1.0;
    const bool joint = status == FilingStatusKind::Joint;
    if (joint && overrides.includeSpouseExemptionWhenJoint) count += 1.0;
    r.exemptionCount = count;
    r.personalExemptions = rules.exemptionAmount * count;

    const int conditions = (parent.over65 == "Yes" ? 1 : 0) + (parent.blind == "Yes" ? 1 : 0);
    if (conditions > 0) {
        if (const auto extra = ForStatus(rules.additionalStandardDeduction, status)) {
            // Over 65 and blind count as two conditions; only with additionForEachCondition do
            // they double the amount.
            r.additionalStandardDeduction = rules.additionForEachCondition ? conditions * *extra : *extra;
        }
    } else {
        r.additionalStandardDeduction = 0.0;
    }
    // An Unknown status keeps the previous standard deduction; an override replaces it either way.
    if (const auto standard = ForStatus(rules.standardDeduction, status)) {
        r.federalStandardDeduction = *standard;
    }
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
    // For example, gross 40000, spousal support 3000 and half the self-employment tax 1000 give
    // 36000.
    r.federalAdjustedGrossIncome =
        r.federalGrossIncome - r.spousalSupportDeduction - r.halfSelfEmploymentTax;
}

void StepExemptionPhaseOut(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    // The threshold follows this pass's filing status, so that the same
    // inputs always give the same exemptions.
    const FilingStatusKind status = ClassifyFilingStatus(ctx.caseRecord().parent(party).filingStatus);
    // Reads and overwrites personalExemptions, so it expects the unreduced amount that
    // StepExemptionsAndDeductions sets.
    r.personalExemptions = PhasedOutExemptions(ctx.rules().federal, status, r.personalExemptions,
                                               r.federalAdjustedGrossIncome);
}

void StepFederalTaxableIncome(PassContext& ctx, Party party) {
    PartyResults& r = ctx.results().of(party);
    // Gross 30000, exemptions 8000, standard 12000, no additional deduction, spousal support 2000
    // and half the self-employment tax 1000 give 7000; a negative result is held at 0.
    const double taxable = r.federalGrossIncome - r.personalExemptions - r.additionalStandardDeduction -
                           r.federalStandardDeduction - r.spousalSupportDeduction -
                           r.halfSelfEmploymentTax;
    r.federalTaxableIncome = taxable > 0 ? taxable : 0.0;
}

std::optional<FederalCreditSplit> SplitFederalCredits(const TaxRules& rules, const CaseRecord& record,
                                                      Party party, const PartyResults& results) {
    const ParentInputs& parent = record.parent(party);
    const auto tax = FederalTax(rules.federal, ClassifyFilingStatus(parent.filingStatus),
                                results.federalTaxableIncome);
    // An Unknown status has no schedule, so there is no split at all.
    if (!tax) return std::nullopt;
    FederalCreditSplit split;
    split.taxBeforeCredits = *tax;
    if (rules.childCare.beforeChildTaxCredit) {
        // Limited by the computed tax, never by a federal tax override.
        const std::string& creditOverride = record.overridesOf(party).childCareFederalCreditOverride;
        // An override is taken as it is and is not held to the tax.
        split.dependentCareCredit =
            IsOverridden(creditOverride)
                ? LeadingNumber(creditOverride)
                : std::min(ComputedDependentCareCredit(rules.childCare, parent, results), *tax);
    }
    const std::string& creditText = record.creditsOf(party).additionalFederalCredit.amount;
    // Empty credit text means no child tax credit is taken.
    if (!creditText.empty()) {
        // The credits are not refundable here: what the tax cannot take is
        // left unused.
        const double room = std::max(0.0, *tax - split.dependentCareCredit);
        // Tax 1500 and dependent care 400 leave room 1100; a credit of 2000 uses 1100 and leaves
        // 900 unused.
        split.childTaxCreditUsed = std::min(LeadingNumber(creditText), room);
    }
    return split;
}

void StepFederalTax(PassContext& ctx, Party party) {
    const CaseRecord& record = ctx.caseRecord();
    const ParentInputs& parent = record.parent(party);
    const std::string& overrideText = record.overridesOf(party).federalTaxOverride;
    PartyResults& r = ctx.results().of(party);

    // The code is the status text's first two characters.
    r.filingStatusCode = FilingStatusCode(parent.filingStatus);
    if (const auto split = SplitFederalCredits(ctx.rules(), record, party, r)) {
        if (!record.creditsOf(party).additionalFederalCredit.amount.empty()) {
            // Tax before credits is recorded only when a child tax credit is entered; otherwise
            // the field keeps its earlier value.
            r.federalTaxBeforeCredits = split->taxBeforeCredits;
        }
        // Only the child tax credit used comes off here; the dependent care credit only narrows
        // the room left for it.
        const double tax = split->taxBeforeCredits - split->childTaxCreditUsed;
        r.federalTax = tax < 0 ? 0.0 : tax;
    }
    // Without a schedule the tax of the last pass stands; the credit is not
    // taken off it again.
    if (IsOverridden(overrideText)) r.federalTax = LeadingNumber(overrideText);
}

}  // namespace qm
