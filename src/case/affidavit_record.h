// What the Affidavit of Financial Status needs beyond the main screen: assets
// and debts, expenses and installments as fixed-column lines, and the
// affidavit's single values. Every value is text as typed or composed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "case/party.h"

namespace qm {

enum class AssetCategory {
    realEstate, vehicles, lifeInsurance, securities, cashAndBankAccounts,
    householdContents, otherAssets, pensionAccounts, otherDebts
};
inline constexpr std::size_t kAssetCategoryCount = 9;

enum class ExpenseCategory {
    household, personalIncidental, transportation, medical, educational, insurance,
    childCare, childAndSpouseSupport, recreationHobbies, donationsGifts,
    monetaryLegalBanking, miscellaneous
};
inline constexpr std::size_t kExpenseCategoryCount = 12;

// An ordered list of fixed-column lines. `held` tells a list that was set at
// least once (even to nothing) from one that never was: client files write an
// empty count line for the latter.
struct LineList {
    std::vector<std::string> lines;
    bool held = false;

    bool operator==(const LineList&) const = default;
};

struct DateTexts {
    std::string month;
    std::string day;
    std::string year;

    bool operator==(const DateTexts&) const = default;
};

struct AssetEntry {
    std::string description;
    std::string ownership = "Joint";
    std::string marketValue;
    std::string encumbrance;

    bool operator==(const AssetEntry&) const = default;
};

struct ExpenseEntry {
    std::string description;
    std::string amount;

    bool operator==(const ExpenseEntry&) const = default;
};

struct InstallmentEntry {
    std::string description;
    std::string monthlyPayment;
    std::string balanceDue;

    bool operator==(const InstallmentEntry&) const = default;
};

struct OtherDeduction {
    std::string description;
    std::string amount;

    bool operator==(const OtherDeduction&) const = default;
};

struct AffidavitRecord {
    std::array<LineList, kAssetCategoryCount> AssetLines;
    std::array<LineList, kExpenseCategoryCount> ExpenseLines;
    LineList InstallmentLines;

    // Indexed by Party.
    std::array<std::string, 2> attorneyRetainerFee;
    std::array<std::string, 2> disabilityUnemploymentInsurance;
    std::array<std::array<OtherDeduction, 2>, 2> otherDeductions;

    std::string spousesShareDwelling = "No";
    std::string childrenPhysicalCare;
    std::string childrenResidence = "Family Dwelling";
    std::string affiantRequestedChildSupport;
    std::string affiantRequestedSpousalSupport;
    std::string affiantRequestedAttorneyFees;
    // Empty at program start; "January", "1st", "2004" for a new case.
    DateTexts financialStatusDate;
    DateTexts swornDate;
    AssetEntry assetEntry;
    ExpenseEntry expenseEntry;
    InstallmentEntry installmentEntry;
    std::array<bool, kExpenseCategoryCount> expenseCategoryEdited{};

    bool operator==(const AffidavitRecord&) const = default;
};

}  // namespace qm
