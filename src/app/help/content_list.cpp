/*
 * Holds the Find list as a fixed table of subjects, each paired with the place where it is
 * entered, built by small helpers that fill in the place kind, a section or row number and, for
 * main-screen sections, an optional field to focus. ContentEntryForKey searches that table by
 * first letter for keyboard selection, relying on its alphabetical order so the first match is the
 * top of that letter's run. KeepsMainScreenShown picks out two subjects by their text.
 */
#include "app/help/content_list.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

// Places without their own section or row carry 0 and no focus field.
constexpr ContentLocation Place(ContentPlace place) { return {place, 0, {}}; }
constexpr ContentLocation MainSection(int section, std::string_view focusField = {}) {
    return {ContentPlace::MainSection, section, focusField};
}
constexpr ContentLocation FormsRow(int row) { return {ContentPlace::FormsInfoRow, row, {}}; }
constexpr ContentLocation AffidavitSection(int section) {
    return {ContentPlace::AffidavitSection, section, {}};
}

// Kept in list order: alphabetical, letter case ignored (a test checks it).
constexpr std::array kEntries = std::to_array<ContentEntry>({
    {"Additional Tax Credits", Place(ContentPlace::AdditionalCredits)},
    {"Address - Custodial", FormsRow(3)},
    {"Address - Law Firm", FormsRow(6)},
    {"Address - Noncustodial", FormsRow(3)},
    {"Affiant Requests - Affidavit", AffidavitSection(32)},
    {"Affidavit Of Financial Status", AffidavitSection(2)},
    {"Alimony - Income", MainSection(2)},
    {"Alimony - Prior Order - Deduction", MainSection(6)},
    {"Analysis", Place(ContentPlace::AnalysisDocument)},
    {"Blind Tax Credit", MainSection(5)},
    {"Calculation Overrides", MainSection(8)},
    {"Cash And Bank Accounts - Affidavit", AffidavitSection(9)},
    {"Child And Spouse Support - Expenses, Affidavit", AffidavitSection(26)},
    {"Child Care", MainSection(6)},
    {"Child Care - Expense, Affidavit", AffidavitSection(25)},
    {"Child Names & Information", Place(ContentPlace::MainScreen)},
    {"Child Support - Deduction", MainSection(6)},
    {"Child Tax Credit", Place(ContentPlace::AdditionalCredits)},
    {"Clear", Place(ContentPlace::StartOverCommand)},
    {"County Where Filing", FormsRow(7)},
    {"Cover Page - Affidavit", AffidavitSection(3)},
    {"Cover Page - Child Support", Place(ContentPlace::DocumentsWindow)},
    {"Cover Sheet", Place(ContentPlace::MainScreen)},
    {"Date", FormsRow(23)},
    {"Date - Affidavit", AffidavitSection(3)},
    {"Date Of Marriage", FormsRow(3)},
    {"Dates Of Birth", FormsRow(3)},
    {"Dependents - Tax", MainSection(5)},
    {"Dependents - Worksheet Form #2", FormsRow(24)},
    {"Deviations From Guidelines", FormsRow(16)},
    {"Division I - Net Worth - Affidavit", AffidavitSection(4)},
    {"Division II - Income & Expenses - Affidavit", AffidavitSection(15)},
    {"Docket / Equity Number", FormsRow(9)},
    {"Donations And Gifts - Expenses, Affidavit", AffidavitSection(28)},
    {"Driver's License Number", FormsRow(3)},
    {"Earned Income Credit", MainSection(5)},
    {"Education - Expenses, Affidavit", AffidavitSection(23)},
    {"Employer Address", FormsRow(4)},
    {"Employer Information", FormsRow(4)},
    {"Employer Phone Number", FormsRow(4)},
    {"Estimated Income Of Custodial", FormsRow(15)},
    {"Estimated Income Of Noncustodial", FormsRow(15)},
    {"Exhibit Notice", FormsRow(8)},
    {"Extraordinary Visitation", MainSection(7)},
    {"House & Residence - Expenses, Affidavit", AffidavitSection(19)},
    {"Household Contents - Assets, Affidavit", AffidavitSection(10)},
    {"Income", MainSection(2)},
    {"Income Imputed To Custodial", FormsRow(14)},
    {"Income Imputed To Noncustodial", FormsRow(14)},
    {"Income Information - Affidavit", AffidavitSection(16)},
    {"Income Sources", FormsRow(25)},
    {"Installments And Other Debts - Affidavit", AffidavitSection(31)},
    {"Insurance - Expenses, Affidavit", AffidavitSection(24)},
    {"Interest - Finance", Place(ContentPlace::FinanceCalculator)},
    {"Interest - Income", MainSection(2)},
    {"IPERS", MainSection(6)},
    {"Lawyer's Name & Pin #", FormsRow(5)},
    {"Less Other Debts - Assets, Affidavit", AffidavitSection(13)},
    {"Life Insurance - Expenses, Affidavit", AffidavitSection(24)},
    {"Mailing Address - Custodial", FormsRow(3)},
    {"Mailing Address - Noncustodial", FormsRow(3)},
    {"Mandatory Pension", MainSection(6, "mandatoryPension")},
    {"Medical - Expenses, Affidavit", AffidavitSection(22)},
    {"Medical Insurance", MainSection(6, "medicalInsurance")},
    {"Medical Support Paid", MainSection(6, "unreimbursedMedical")},
    {"Miscellaneous - Expenses, Affidavit", AffidavitSection(30)},
    {"Monetary, Banking, Legal - Expenses, Affidavit", AffidavitSection(29)},
    {"Noncustodial Visitation Days", MainSection(7)},
    {"Number Of Children For Support", MainSection(7)},
    {"Other Assets - Assets, Affidavit", AffidavitSection(11)},
    {"Other Deductions", MainSection(6)},
    {"Other Income", MainSection(3)},
    {"Over Age 65 Tax Credit", MainSection(5)},
    {"Parent Financial Statement", FormsRow(25)},
    {"Parent Names", MainSection(1, "name")},
    {"Pension's, Keogh's, Ira's - Assets, Affidavit", AffidavitSection(12)},
    {"Personal & Incidental - Expenses, Affidavit", AffidavitSection(20)},
    {"Personal Expenses - Expenses, Affidavit", AffidavitSection(20)},
    {"Petitioner / Respondent", FormsRow(2)},
    {"PIN # of Lawyer", FormsRow(5)},
    {"Printing", Place(ContentPlace::DocumentsWindow)},
    {"Qualified Additional Dependents", MainSection(4)},
    {"Qualified Dependents Information", FormsRow(26)},
    {"Real Estate - Assets, Affidavit", AffidavitSection(5)},
    {"Recommended Support Amount", FormsRow(17)},
    {"Recreation And Hobbies - Expenses, Affidavit", AffidavitSection(27)},
    {"Residential Arrangements - Affidavit", AffidavitSection(17)},
    {"Retainer Fee - Attorney, Affidavit", AffidavitSection(14)},
    {"Reversing Information", Place(ContentPlace::ReverseCommand)},
    {"School District Surtax", Place(ContentPlace::AdditionalCredits)},
    {"Securities - Assets, Affidavit", AffidavitSection(8)},
    {"Self-Employment", MainSection(2, "selfEmploymentIncome")},
    {"Social Security Numbers", FormsRow(3)},
    {"Source of Income", FormsRow(25)},
    {"Split Custody", Place(ContentPlace::SplitCommand)},
    {"Spousal Support - Deduction", MainSection(6, "priorSpousalSupport")},
    {"State Where Married", Place(ContentPlace::MainScreen)},
    {"Tax Credits", Place(ContentPlace::AdditionalCredits)},
    {"Tax Filing Status", MainSection(5)},
    {"Tax Information", MainSection(5)},
    {"Tax Overrides", MainSection(8)},
    {"Telephone Number - Custodial", FormsRow(3)},
    {"Telephone Number - Noncustodial", FormsRow(3)},
    {"Transportation - Expenses, Affidavit", AffidavitSection(21)},
    {"Union Dues", MainSection(6)},
    {"Vehicles - Assets, Affidavit", AffidavitSection(6)},
    {"Wages", MainSection(2, "wageIncome")},
    {"Who You Represent", FormsRow(2)},
    {"Worksheet Information", MainSection(10)},
});

// Only ASCII a to z are raised; every other character, accented letters included, is returned
// unchanged.
constexpr char32_t UpperAscii(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ContentEntry> ContentListEntries() { return kEntries; }

std::size_t ContentEntryForKey(char32_t typed) {
    // No subject begins beyond the ASCII range, so the downward search
    // starts there at the latest.
    char32_t wanted = std::min<char32_t>(UpperAscii(typed), 0x7F);
    for (;; --wanted) {
        const auto found = std::find_if(kEntries.begin(), kEntries.end(), [&](const ContentEntry& e) {
            // Every subject in the table is non-empty, so front() is defined; the cast through
            // unsigned char keeps a byte above 0x7F from turning into a huge char32_t.
            return UpperAscii(static_cast<unsigned char>(e.subject.front())) == wanted;
        });
        if (found != kEntries.end()) return static_cast<std::size_t>(found - kEntries.begin());
        // Stopping at 0 keeps the unsigned counter from wrapping below zero; with nothing matched,
        // the first entry is given.
        if (wanted == 0) return 0;
    }
}

// Compared by subject text, not by place: "Tax Credits" and "School District Surtax" open the same
// window yet still hide the main screen, and renaming either entry here drops it from this rule.
bool KeepsMainScreenShown(const ContentEntry& entry) {
    return entry.subject == "Child Tax Credit" || entry.subject == "Additional Tax Credits";
}

}  // namespace qm
