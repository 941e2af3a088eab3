// 2004 self-employment tax and employee social security / Medicare.
#pragma once

namespace qm {

inline constexpr double kSocialSecurityWageBase = 87900.0;

// The full self-employment tax on `selfEmployment`; the room under the wage
// base is measured against the federal gross income that contains it.
double SelfEmploymentTax(double selfEmployment, double federalGrossIncome);

// Employee social security (up to the wage base) and Medicare on wages.
double EmployeeFica(double wages);

}  // namespace qm
