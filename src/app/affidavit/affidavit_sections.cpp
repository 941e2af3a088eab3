/*
 * Describes the affidavit screen's fixed section list and maps each position in it to the panel it
 * shows. Asset and expense panels are chosen by index ranges, and each section's offset into its
 * range becomes a category value; every other panel comes from a switch on single positions. The
 * same position numbers decide the information texts and whether tips are offered, so the entry
 * list, the range constants and the switch must all change together. Alongside these sit the fixed
 * choice lists, each a function-local static built on first call, and the texts the panels
 * display.
 */
#include "app/affidavit/affidavit_sections.h"

#include <array>

namespace qm {
namespace {

// Entries 5 ("Real Estate") through 13 ("Less Other Debts") are asset sections, and a section's
// offset from 5 is its asset category.
constexpr int kFirstAssetSection = 5;
constexpr int kLastAssetSection = 13;
// Entries 19 ("House & Residence") through 30 ("Miscellaneous") are expense sections.
constexpr int kFirstExpenseSection = 19;
constexpr int kLastExpenseSection = 30;

// Joins the paragraphs with one blank line between each pair and none before the first or after
// the last; an empty list gives an empty string.
std::string Paragraphs(std::initializer_list<const char*> paragraphs) {
    std::string text;
    for (const char* p : paragraphs) {
        if (!text.empty()) text += "\n\n";
        text += p;
    }
    return text;
}

}  // namespace

const std::vector<std::string>& AffidavitSectionEntries() {
    // The list is built once, on first call. Positions in it are the section numbers used by every
    // other function here, so inserting an entry shifts them all.
    static const std::vector<std::string> entries = {
        "Exit Affidavit",
        "",
        "AFFIDAVIT OF FINANCIAL STATUS",
        "- Cover Page / Dates",
        "Division I - Net Worth",
        "  - Real Estate",
        "  - Vehicles",
        "  - Life Insurance",
        "  - Securities",
        "  - Cash and Bank Accounts",
        "  - Household Contents",
        "  - Other Assets",
        "  - Pension's, Keogh's, IRA's",
        "  - Less Other Debts",
        "  - Retainer Fee - Attorney",
        "Division II - Income & Expenses",
        "  - Income Information",
        "  - Residential Arrangements",
        "  Personal Expenses",
        "    - House & Residence",
        "    - Personal & Incidental",
        "    - Transportation",
        "    - Medical",
        "    - Education",
        "    - Insurance",
        "    - Child Care",
        "    - Child and Spouse Support",
        "    - Recreation and Hobbies",
        "    - Donations and Gifts",
        "    - Monetary, Banking, Legal",
        "    - Miscellaneous",
        " - Installments and Other Debts",
        "-Affiant Requests",
    };
    return entries;
}

AffidavitPanel AffidavitPanelOf(int section) {
    // The range checks come first, so the switch below never sees positions 5 to 13 or 19 to 30.
    if (AssetCategoryOfSection(section)) return AffidavitPanel::asset;
    if (ExpenseCategoryOfSection(section)) return AffidavitPanel::expense;
    switch (section) {
        case 0: return AffidavitPanel::leave;
        case 2:
        case 4:
        case 15:
        case 18: return AffidavitPanel::information;
        case 3: return AffidavitPanel::dates;
        case 14: return AffidavitPanel::retainer;
        case 16: return AffidavitPanel::deductions;
        case 17: return AffidavitPanel::residential;
        case 31: return AffidavitPanel::installment;
        case 32: return AffidavitPanel::requests;
        // Negative positions, position 1 and anything past 32 land here.
        default: return AffidavitPanel::nothing;
    }
}

std::optional<AssetCategory> AssetCategoryOfSection(int section) {
    if (section < kFirstAssetSection || section > kLastAssetSection) return std::nullopt;
    // Section 7 ("Life Insurance") gives category value 2. The cast relies on the enum listing its
    // categories in the same order as the entries.
    return static_cast<AssetCategory>(section - kFirstAssetSection);
}

std::optional<ExpenseCategory> ExpenseCategoryOfSection(int section) {
    if (section < kFirstExpenseSection || section > kLastExpenseSection) return std::nullopt;
    // Section 19 gives category value 0, and section 30 gives 11.
    return static_cast<ExpenseCategory>(section - kFirstExpenseSection);
}

std::string AffidavitInformationText(int section) {
    switch (section) {
        case 2:
            return Paragraphs(
                {"This program allows you to easily prepare an Affidavit of Financial Status to be used in "
                 "dissolutions.",
                 "*  For ease and speed of use (and to prevent redundancy) information entered within the "
                 "Quillmark is used to prepare the affidavit.  You can go back at any time to finish entering "
                 "any missing information.",
                 "*  After entering information you can view or print the affidavit.",
                 "*  Feel free to browse around the various selections to get accustomed to the overall "
                 "layout.  On the left, each item with a dash in front of it is a place where you can enter "
                 "information."});
        case 4:
            return Paragraphs(
                {"DIVISION I - NET WORTH is the positive side of the financial balance sheet.  In this section "
                 "you will add all the assets belonging to each party.  Income and expenses are not listed in "
                 "Division I.",
                 "*  Divsion II lists the expenses."});
        case 15:
            return Paragraphs(
                {"DIVISION II - INCOME and EXPENSES represents income offset by expenses.  In Division II you "
                 "will list in detail all the expenses for your client as well as residential arrangements.  "
                 "Assets are not listed in Division II.",
                 "*  Divsion I lists the assets."});
        case 18:
            return Paragraphs(
                {"PERSONAL EXPENSES - This section allows you to list all the personal expenses experienced by "
                 "your client.  In each category you will find suggested examples to consider but you need not "
                 "include them all and may add many expenses not listed.",
                 "*  There is no limit to the number of expenses in this program.  However, the dollar amount of "
                 "the expense must be provided for the expense to appear on the Affidavit of Financial Status."});
        // Every other position, including the asset and expense sections, has no information text.
        default:
            return {};
    }
}

// All three entry fields are reset together, whichever panel the new section shows, so nothing
// typed in one section carries into another.
void EmptyAffidavitEntries(AffidavitRecord& affidavit) {
    affidavit.assetEntry = AssetEntry{};
    affidavit.expenseEntry = ExpenseEntry{};
    affidavit.installmentEntry = InstallmentEntry{};
}

// True exactly for positions 19 through 30.
bool OffersTips(int section) { return ExpenseCategoryOfSection(section).has_value(); }

const std::vector<std::string>& DateMonthChoices() {
    static const std::vector<std::string> months = {"January", "February", "March",     "April",
                                                    "May",     "June",     "July",      "August",
                                                    "September", "October", "November", "December"};
    return months;
}

const std::vector<std::string>& DateDayChoices() {
    // Built once, by a lambda run on first call, giving 31 entries.
    static const std::vector<std::string> days = [] {
        std::vector<std::string> list;
        for (int day = 1; day <= 31; ++day) {
            const int lastDigit = day % 10;
            // 11, 12 and 13 take "th" whatever their last digit, so 11 gives "11th" while 21, 22
            // and 23 give "21st", "22nd" and "23rd".
            const bool teen = day >= 11 && day <= 13;
            const char* suffix = teen             ? "th"
                                 : lastDigit == 1 ? "st"
                                 : lastDigit == 2 ? "nd"
                                 : lastDigit == 3 ? "rd"
                                                  : "th";
            list.push_back(std::to_string(day) + suffix);
        }
        return list;
    }();
    return days;
}

const std::vector<std::string>& DateYearChoices() {
    static const std::vector<std::string> years = {"2001", "2002", "2003", "2004"};
    return years;
}

// Each part is a run of spaces of fixed width rather than empty text, so the printed date keeps
// its room.
DateTexts BlankFinancialStatusDate() { return {std::string(10, ' '), std::string(4, ' '), std::string(5, ' ')}; }

DateTexts BlankSwornDate() { return {std::string(9, ' '), std::string(4, ' '), std::string(5, ' ')}; }

const std::vector<std::string>& OwnershipChoices() {
    static const std::vector<std::string> choices = {"Joint", "Husband", "Wife", "With Child", "With 3rd Party"};
    return choices;
}

const std::vector<std::string>& SharedDwellingChoices() {
    static const std::vector<std::string> choices = {"No", "Yes"};
    return choices;
}

const std::vector<std::string>& ChildrenResidenceChoices() {
    static const std::vector<std::string> choices = {"Family Dwelling", "Elsewhere"};
    return choices;
}

// Two paragraphs separated by one blank line, written out directly rather than built through
// Paragraphs.
std::string AffidavitHelpMessage() {
    return "Highlight an item at the far left and press the F1 key for specific help.\n\n"
           "When information for both parents is requested, information for the non-custodial parent is "
           "always on the left or above the custodial information.  Information for the custodial parent "
           "will be on the right or immediately below.";
}

// The support text is appended exactly as given, with no formatting of its own.
std::string CurrentSupportLine(const std::string& supportAmountText) {
    return "Current Child Support Calculation is " + supportAmountText;
}

}  // namespace qm
