#include "calc/social_security_rules.h"

#include <algorithm>

namespace qm {
namespace {
constexpr double kNetEarningsShare = 0.9235;
constexpr double kMinimumNetEarnings = 400.0;
constexpr double kSelfEmploymentRate = 0.153;
constexpr double kSocialSecurityRate = 0.124;
constexpr double kMedicareRate = 0.029;
constexpr double kEmployeeSocialSecurityRate = 0.062;
constexpr double kEmployeeMedicareRate = 0.0145;
}  // namespace

double SelfEmploymentTax(double selfEmployment, double federalGrossIncome) {
    if (selfEmployment == 0) return 0.0;
    const double other = federalGrossIncome - selfEmployment;
    const double net = kNetEarningsShare * selfEmployment;
    if (net <= 0) return 0.0;
    if (federalGrossIncome <= kSocialSecurityWageBase) {
        if (net < kMinimumNetEarnings) return 0.0;
        if (net <= kSocialSecurityWageBase) return kSelfEmploymentRate * net;
        return kMedicareRate * net + kSocialSecurityRate * kSocialSecurityWageBase;
    }
    // Other income above the base leaves only the Medicare part; the
    // 400 minimum does not apply on this side.
    const double room = other >= kSocialSecurityWageBase ? 0.0 : kSocialSecurityWageBase - other;
    const double socialSecurity = kSocialSecurityRate * (net < room ? net : room);
    return kMedicareRate * net + socialSecurity;
}

double EmployeeFica(double wages) {
    return kEmployeeSocialSecurityRate * std::min(wages, kSocialSecurityWageBase) +
           kEmployeeMedicareRate * wages;
}

}  // namespace qm
