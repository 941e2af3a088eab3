/*
 * Adds up a parent's income fields, each read with LeadingNumber, into the sums the tax and
 * guideline steps use. FlaggedOtherIncome picks other-income lines by a pointer-to-member flag, so
 * one loop serves every flag.
 */
#include "calc/income_sums.h"

#include "text/amount_text.h"

namespace qm {

double MainIncomeAmounts(const ParentInputs& parent) {
    return LeadingNumber(parent.wageIncome) + LeadingNumber(parent.selfEmploymentIncome) +
           LeadingNumber(parent.alimonyIncome) + LeadingNumber(parent.interestIncome);
}

double FlaggedOtherIncome(const ParentInputs& parent, bool OtherIncome::*flag) {
    double sum = 0.0;
    for (const OtherIncome& line : parent.otherIncome) {
        const double amount = LeadingNumber(line.amount);
        // Amounts of 0 or less are skipped even when the line is flagged.
        if (amount > 0 && line.*flag) sum += amount;
    }
    return sum;
}

double SocialSecurityWages(const ParentInputs& parent) {
    return LeadingNumber(parent.wageIncome) + FlaggedOtherIncome(parent, &OtherIncome::subjectToFica);
}

double EarnedIncome(const EarnedIncomeRule& rule, const ParentInputs& parent,
                    double halfSelfEmploymentTax) {
    double earned = LeadingNumber(parent.wageIncome) + LeadingNumber(parent.selfEmploymentIncome);
    if (rule.withEicFlaggedOtherIncome) earned += FlaggedOtherIncome(parent, &OtherIncome::countsForEic);
    // Order matters: flagged income is added and half the self-employment tax taken off before the
    // floor, so income 100 with a half tax of 300 gives 0 under notBelowZero and -200 without it.
    if (rule.lessHalfSelfEmploymentTax) earned -= halfSelfEmploymentTax;
    if (rule.notBelowZero && earned < 0) earned = 0.0;
    return earned;
}

double PositiveOtherIncome(const ParentInputs& parent) {
    double sum = 0.0;
    for (const OtherIncome& line : parent.otherIncome) {
        const double amount = LeadingNumber(line.amount);
        if (amount > 0) sum += amount;
    }
    return sum;
}

}  // namespace qm
