/*
 * Computes the full self-employment tax under one of two room rules, chosen by the rule set, and
 * the employee social security and Medicare on wages. The public SelfEmploymentTax switches on
 * rules.room to one of two helpers in the unnamed namespace. The two-argument overload always uses
 * the program rules, whose room is the federal gross income, so it leaves the social security
 * wages at zero.
 */
#include "calc/social_security_rules.h"

#include <algorithm>

namespace qm {
namespace {

// Net earnings are netEarningsShare of the self-employment income. When the federal gross income
// is within the wage base, net up to the base pays the full rate; above it, all net pays Medicare
// and only the base pays social security. With program figures, 20000 of self-employment income
// and a gross income of 20000 give net 18470 and a tax of 0.153 x 18470 = 2825.91.
double ProgramSelfEmploymentTax(const SocialSecurityRules& rules, double selfEmployment,
                                double federalGrossIncome) {
    const double other = federalGrossIncome - selfEmployment;
    const double net = rules.netEarningsShare * selfEmployment;
    if (net <= 0) return 0.0;
    if (federalGrossIncome <= rules.wageBase) {
        if (net < rules.minimumNetEarnings) return 0.0;
        if (net <= rules.wageBase) return rules.selfEmploymentRate * net;
        return rules.medicareRate * net + rules.socialSecurityRate * rules.wageBase;
    }
    // Other income above the base leaves only the Medicare part; the
    // minimum does not apply on this side.
    const double room = other >= rules.wageBase ? 0.0 : rules.wageBase - other;
    const double socialSecurity = rules.socialSecurityRate * (net < room ? net : room);
    return rules.medicareRate * net + socialSecurity;
}

// Only social security wages use up the wage base; below the minimum net
// earnings there is no self-employment income at all.
double WageRoomSelfEmploymentTax(const SocialSecurityRules& rules, double selfEmployment,
                                 double socialSecurityWages) {
    const double net = rules.netEarningsShare * selfEmployment;
    // The result jumps at the minimum: net just below it pays nothing, while net at the minimum is
    // taxed in full.
    if (net < rules.minimumNetEarnings) return 0.0;
    // Wages at or above the base leave zero room, so only the Medicare part remains.
    const double room = std::max(0.0, rules.wageBase - socialSecurityWages);
    return rules.socialSecurityRate * std::min(net, room) + rules.medicareRate * net;
}

}  // namespace

double SelfEmploymentTax(const SocialSecurityRules& rules, const SelfEmploymentIncomes& incomes) {
    // Negative income gets past this test and gives zero in the helpers: under the program rule
    // because net is not positive, under the law rule because net is below the minimum.
    if (incomes.selfEmployment == 0) return 0.0;
    switch (rules.room) {
        case SelfEmploymentRoom::FederalGrossIncome:
            return ProgramSelfEmploymentTax(rules, incomes.selfEmployment, incomes.federalGrossIncome);
        case SelfEmploymentRoom::SocialSecurityWages:
            return WageRoomSelfEmploymentTax(rules, incomes.selfEmployment, incomes.socialSecurityWages);
    }
    // Reached only for a room value that is neither enumerator.
    return 0.0;
}

double SelfEmploymentTax(double selfEmployment, double federalGrossIncome) {
    return SelfEmploymentTax(ProgramTaxRules().socialSecurity,
                             {.selfEmployment = selfEmployment, .federalGrossIncome = federalGrossIncome});
}

// Example with program figures: wages of 100000 give 0.062 x 87900 + 0.0145 x 100000 = 5449.80 +
// 1450 = 6899.80.
double EmployeeFica(double wages, const SocialSecurityRules& rules) {
    return rules.employeeSocialSecurityRate * std::min(wages, rules.wageBase) +
           rules.employeeMedicareRate * wages;
}

}  // namespace qm
