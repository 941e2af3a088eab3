// The affidavit screen's section list: its entries, what each entry shows,
// the information texts and the fixed choice lists of its panels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "case/affidavit_record.h"

namespace qm {

inline constexpr int kAffidavitSectionCount = 33;
// The section the screen opens at: "AFFIDAVIT OF FINANCIAL STATUS".
inline constexpr int kAffidavitOpeningSection = 2;

enum class AffidavitPanel {
    leave,        // "Exit Affidavit": back to the main screen
    nothing,      // the empty entry
    information,  // one of the four information texts
    dates,
    asset,
    retainer,
    deductions,
    residential,
    expense,
    installment,
    requests,
};

// The entry texts of the list, in order.
const std::vector<std::string>& AffidavitSectionEntries();

// What choosing an entry shows; `nothing` outside the list.
AffidavitPanel AffidavitPanelOf(int section);

// The category shown by an asset or expense entry.
std::optional<AssetCategory> AssetCategoryOfSection(int section);
std::optional<ExpenseCategory> ExpenseCategoryOfSection(int section);

// The information text of entries 2, 4, 15 and 18: paragraphs separated by
// one empty line. Empty for any other entry.
std::string AffidavitInformationText(int section);

// Every choice of a section starts with empty asset, expense and installment
// entry fields (ownership "Joint").
void EmptyAffidavitEntries(AffidavitRecord& affidavit);

// Whether the "Tips" command is offered for an entry (the expense entries).
bool OffersTips(int section);

// The choices of the date panel.
const std::vector<std::string>& DateMonthChoices();  // "January" ... "December"
const std::vector<std::string>& DateDayChoices();    // "1st" ... "31st"
const std::vector<std::string>& DateYearChoices();   // "2001" ... "2004"

// "Leave the above blank": spaces where the printed affidavit leaves room to
// write the date by hand (10 for the first date's month, 9 for the second's).
DateTexts BlankFinancialStatusDate();
DateTexts BlankSwornDate();

// Choices of the asset panel and the residential panel.
const std::vector<std::string>& OwnershipChoices();
const std::vector<std::string>& SharedDwellingChoices();     // "No", "Yes"
const std::vector<std::string>& ChildrenResidenceChoices();  // "Family Dwelling", "Elsewhere"

// The "Help!" command's message and its title.
std::string AffidavitHelpMessage();
inline constexpr const char* kAffidavitHelpTitle = "Help - Quillmark";

// The requests panel's line about the current support amount, from the text
// the main screen shows.
std::string CurrentSupportLine(const std::string& supportAmountText);

}  // namespace qm
