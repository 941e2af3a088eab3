/*
 * Maps each affidavit category to its fixed screen caption, printed heading and suggested expense
 * items, all held in arrays indexed by the category's enum value, so each array's order must
 * follow its enum's declaration order. The expense suggestions become ready-made lines through
 * composeExpenseLine, each with a zero amount, for filling a category not yet edited.
 */
#include "case/affidavit_categories.h"

#include <array>
#include <cstddef>

#include "case/affidavit_lines.h"

namespace qm {
namespace {

// Screen captions, one per AssetCategory in declaration order; the last entry belongs to
// otherDebts.
constexpr std::array<const char*, kAssetCategoryCount> kAssetCaptions = {
    "REAL ESTATE", "VEHICLES", "LIFE INSURANCE", "SECURITIES", "CASH AND BANK ACCOUNTS",
    "HOUSEHOLD CONTENTS", "OTHER ASSETS", "PENSION'S, KEOGH'S, IRA'S", "LESS OTHER DEBTS"};

// Printed headings in the same order as the captions above; only their wording differs.
constexpr std::array<const char*, kAssetCategoryCount> kAssetHeadings = {
    "Real Estate", "Vehicles", "Life Insurance", "Securities", "Cash and Bank Accounts",
    "Household Contents", "Other Assets", "Pensions", "Less Other Debts"};

// One caption per ExpenseCategory, from household to miscellaneous.
constexpr std::array<const char*, kExpenseCategoryCount> kExpenseCaptions = {
    "Household Expenses",
    "Personal and Incidental Related Expenses",
    "Transportation Expenses",
    "Medical Expenses",
    "Educational Expenses",
    "Insurance Expenses",
    "Child Care",
    "Child and Spouse Support",
    "Recreation and Hobbies",
    "Donations and Gifts",
    "Monetary, Legal and Banking Expenses",
    "Miscellaneous (Any Other Expenses)"};

const std::array<std::vector<std::string>, kExpenseCategoryCount>& SuggestionTable() {
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid for the program's life. Rows follow ExpenseCategory order; the empty last row gives
    // miscellaneous no suggestions.
    static const std::array<std::vector<std::string>, kExpenseCategoryCount> table = {{
        {"House Payment or Rent", "Household Insurance", "Real Estate Taxes",
         "Repairs and Maintenance", "Lawn Care", "Snow Removal", "Association Fees",
         "Electricity, Oil, Gas", "Water, Garbage, Sewer", "Telephone"},
        {"Meals and Food", "Clothing (include children)", "Laundry and Dry Cleaning",
         "Cosmetics/Personal Grooming", "Incidentals", "Vacation", "Club and Membership Dues",
         "Pet Care and Maintenance"},
        {"Car Payments", "Gas and Oil for Cars", "Car Insurance", "Car Registration",
         "Car Maintenance/Repairs", "Parking Fees"},
        {"Medical and Chiropractic", "Dental and Orthodontia", "Optical and Optometrist",
         "Health Insurance", "Drugs, Prescription, Medicine", "Unreimbursed medical"},
        {"School Activities/Supplies", "Classes, Lessons, Tutors", "YMCA, Campfire, Preschool",
         "Allowances, Books, Games", "School lunches", "Special Events/Circumstances"},
        {"Life Insurance", "Disability Insurance"},
        {"Day Care", "Babysitting"},
        {"Child Support", "Spouse Support"},
        {"Recreation and Entertainment", "Cable-Satellite TV", "Newspapers", "Magazines",
         "Books and Novels", "Hobbies (Sports and Crafts)"},
        {"Donations", "Gifts"},
        {"Attorney and Broker Fees", "Bank and Investment Fees", "Savings Plans", "IRA's",
         "Tax Preparation / Accounting"},
        {},
    }};
    return table;
}

// The enum's underlying value is the array index; .at then throws std::out_of_range for a value
// past the table instead of reading beyond it.
std::size_t At(AssetCategory c) { return static_cast<std::size_t>(c); }
std::size_t At(ExpenseCategory c) { return static_cast<std::size_t>(c); }

}  // namespace

const char* AssetCategoryCaption(AssetCategory category) { return kAssetCaptions.at(At(category)); }

const char* AssetCategoryHeading(AssetCategory category) { return kAssetHeadings.at(At(category)); }

const char* ExpenseCategoryCaption(ExpenseCategory category) {
    return kExpenseCaptions.at(At(category));
}

const std::vector<std::string>& SuggestedExpenseItems(ExpenseCategory category) {
    return SuggestionTable().at(At(category));
}

// Each item becomes one 39-character line with the amount 0.00, in the table's order; for
// miscellaneous the result is an empty vector.
std::vector<std::string> SuggestedExpenseLines(ExpenseCategory category) {
    std::vector<std::string> lines;
    for (const std::string& item : SuggestedExpenseItems(category)) {
        lines.push_back(composeExpenseLine(item, "0.00"));
    }
    return lines;
}

}  // namespace qm
