// The fixed names of the affidavit's categories and the expense items the
// affidavit screen suggests for a category the user has not edited yet.
#pragma once

#include <string>
#include <vector>

#include "case/affidavit_record.h"

namespace qm {

// "REAL ESTATE" ... as the affidavit screen shows them.
const char* AssetCategoryCaption(AssetCategory category);
// "Real Estate" ... as the Financial Affidavit prints them.
const char* AssetCategoryHeading(AssetCategory category);
// "Household Expenses" ...
const char* ExpenseCategoryCaption(ExpenseCategory category);

// The suggested item descriptions of a category, in the order offered.
const std::vector<std::string>& SuggestedExpenseItems(ExpenseCategory category);

// The suggested items as expense lines with the amount 0.00.
std::vector<std::string> SuggestedExpenseLines(ExpenseCategory category);

}  // namespace qm
