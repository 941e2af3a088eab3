// Totals of the affidavit, computed from its lines whenever needed. Every
// number is read with the signed leading-number rule, so "Unknown" and
// empty values count as 0.
#pragma once

#include <string_view>

#include "case/affidavit_record.h"

namespace qm {

// Market value minus encumbrance of one asset line.
double AssetNetValue(std::string_view assetLine);

// Net values of every category but other debts, plus both retainer fees.
double TotalAssets(const AffidavitRecord& affidavit);

// Minus the net values of the other-debts lines: a debt entered as an
// encumbrance adds its amount.
double TotalOtherDebts(const AffidavitRecord& affidavit);

double NetWorth(const AffidavitRecord& affidavit);

// Sum of the amounts of every expense line of all categories.
double TotalMonthlyExpenses(const AffidavitRecord& affidavit);

// Sum of the balances due of the installment lines.
double TotalBalanceDue(const AffidavitRecord& affidavit);

}  // namespace qm
