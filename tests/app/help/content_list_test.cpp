/*
 * Tests the help contents list from ContentListEntries: how many entries it has and their order,
 * which entry a typed key selects through ContentEntryForKey, where each entry's location leads
 * (place, number and field to focus), the number ranges allowed for section places, and which
 * entries KeepsMainScreenShown accepts. Entry looks up a subject by exact, case-sensitive match
 * and throws when it is absent, so a renamed subject fails with its name instead of passing
 * silently.
 */
#include "app/help/content_list.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Goes through unsigned char because std::tolower is undefined for negative char values, which
// bytes above 0x7F give on signed-char platforms.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const ContentEntry& Entry(std::string_view subject) {
    const auto entries = ContentListEntries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const ContentEntry& e) { return e.subject == subject; });
    // The message names the subject, so a missing entry reports which case it came from.
    if (it == entries.end()) throw std::runtime_error("no entry " + std::string(subject));
    return *it;
}

TEST(ContentList, HoldsItsSubjectsOnceInAlphabeticalOrder) {
    const auto entries = ContentListEntries();
    // The count is fixed, so adding or removing a subject means updating this number.
    ASSERT_EQ(entries.size(), 109u);
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // insert returns false in .second for a subject already in the set, so a repeat fails and
        // is printed.
        EXPECT_TRUE(seen.insert(entries[i].subject).second) << entries[i].subject;
        if (i > 0) {
            // Compared lower-cased with strict less-than: raw ASCII would put "IPERS" before
            // "Income" ('P' is 0x50, 'n' is 0x6E), but lowered "income" < "ipers" because 'n' <
            // 'p'. Two subjects differing only in case would also fail here.
            EXPECT_LT(Lower(entries[i - 1].subject), Lower(entries[i].subject));
        }
    }
    EXPECT_EQ(entries.front().subject, "Additional Tax Credits");
}

TEST(ContentList, KeySearchTakesTheFirstSubjectOrTheNextLowerCharacter) {
    struct Case {
        char32_t typed;
        std::string_view selects;
    };
    // A letter with no subjects falls back to the nearest lower letter that has some. A key below
    // every first letter selects index 0, and a key beyond ASCII selects the highest letter with
    // subjects.
    const Case cases[] = {
        {U'p', "Parent Financial Statement"},  // lower case counts as capital
        {U'P', "Parent Financial Statement"},
        {U'i', "Income"},                      // before "IPERS": letter case is ignored in order
        {U'z', "Wages"},                       // no Z, Y or X
        {U'k', "Income"},                      // no K or J
        {U'1', "Additional Tax Credits"},      // nothing at or below '1': the first entry
        {U'\0', "Additional Tax Credits"},
        {U'\u00e9', "Wages"},                  // beyond ASCII: the highest letter with subjects
    };
    const auto entries = ContentListEntries();
    for (const Case& c : cases) {
        // The key is printed as a number because values like '\0' or non-ASCII code points do not
        // show readably.
        EXPECT_EQ(entries[ContentEntryForKey(c.typed)].subject, c.selects)
            << "typed " << static_cast<unsigned>(c.typed);
    }
}

TEST(ContentList, LocationsLeadToTheirPlaces) {
    struct Case {
        std::string_view subject;
        ContentPlace place;
        int number;
        std::string_view focusField;
    };
    // In these cases number is a section or row number for MainSection, FormsInfoRow and
    // AffidavitSection, and 0 for windows and commands. Subjects sharing a section, such as 2 and
    // 6, differ only by focusField, and an empty focusField means no field is chosen.
    const Case cases[] = {
        {"Parent Names", ContentPlace::MainSection, 1, "name"},
        {"Interest - Income", ContentPlace::MainSection, 2, ""},
        {"Wages", ContentPlace::MainSection, 2, "wageIncome"},
        {"Self-Employment", ContentPlace::MainSection, 2, "selfEmploymentIncome"},
        {"Other Income", ContentPlace::MainSection, 3, ""},
        {"Qualified Additional Dependents", ContentPlace::MainSection, 4, ""},
        {"Blind Tax Credit", ContentPlace::MainSection, 5, ""},
        {"IPERS", ContentPlace::MainSection, 6, ""},
        {"Medical Support Paid", ContentPlace::MainSection, 6, "unreimbursedMedical"},
        {"Spousal Support - Deduction", ContentPlace::MainSection, 6, "priorSpousalSupport"},
        {"Extraordinary Visitation", ContentPlace::MainSection, 7, ""},
        {"Tax Overrides", ContentPlace::MainSection, 8, ""},
        {"Worksheet Information", ContentPlace::MainSection, 10, ""},
        {"School District Surtax", ContentPlace::AdditionalCredits, 0, ""},
        {"Printing", ContentPlace::DocumentsWindow, 0, ""},
        {"Analysis", ContentPlace::AnalysisDocument, 0, ""},
        {"Interest - Finance", ContentPlace::FinanceCalculator, 0, ""},
        {"Clear", ContentPlace::StartOverCommand, 0, ""},
        {"Reversing Information", ContentPlace::ReverseCommand, 0, ""},
        {"Split Custody", ContentPlace::SplitCommand, 0, ""},
        {"Who You Represent", ContentPlace::FormsInfoRow, 2, ""},
        {"Mailing Address - Custodial", ContentPlace::FormsInfoRow, 3, ""},
        {"Employer Phone Number", ContentPlace::FormsInfoRow, 4, ""},
        {"PIN # of Lawyer", ContentPlace::FormsInfoRow, 5, ""},
        {"Address - Law Firm", ContentPlace::FormsInfoRow, 6, ""},
        {"Docket / Equity Number", ContentPlace::FormsInfoRow, 9, ""},
        {"Recommended Support Amount", ContentPlace::FormsInfoRow, 17, ""},
        {"Source of Income", ContentPlace::FormsInfoRow, 25, ""},
        {"Qualified Dependents Information", ContentPlace::FormsInfoRow, 26, ""},
        {"Date - Affidavit", ContentPlace::AffidavitSection, 3, ""},
        {"Securities - Assets, Affidavit", ContentPlace::AffidavitSection, 8, ""},
        {"Life Insurance - Expenses, Affidavit", ContentPlace::AffidavitSection, 24, ""},
        {"Affiant Requests - Affidavit", ContentPlace::AffidavitSection, 32, ""},
        {"Cover Sheet", ContentPlace::MainScreen, 0, ""},
    };
    for (const Case& c : cases) {
        // One loop checks many subjects, so the trace labels each failure with its subject.
        SCOPED_TRACE(std::string(c.subject));
        const ContentLocation& location = Entry(c.subject).location;
        EXPECT_EQ(location.place, c.place);
        EXPECT_EQ(location.number, c.number);
        EXPECT_EQ(location.focusField, c.focusField);
    }
}

// Affidavit places must lie in 2..32, and main sections in 1..8 or be exactly 10, so 9 and
// anything above 10 fail.
TEST(ContentList, EveryAffidavitAndMainSectionPlaceIsAListRowWithHelp) {
    for (const ContentEntry& entry : ContentListEntries()) {
        SCOPED_TRACE(std::string(entry.subject));
        const ContentLocation& location = entry.location;
        if (location.place == ContentPlace::AffidavitSection) {
            EXPECT_GE(location.number, 2);
            EXPECT_LE(location.number, 32);
        }
        if (location.place == ContentPlace::MainSection) {
            EXPECT_TRUE((location.number >= 1 && location.number <= 8) || location.number == 10);
        }
    }
}

TEST(ContentList, OnlyTheCreditsWindowSubjectsKeepTheMainScreen) {
    std::vector<std::string_view> keeping;
    for (const ContentEntry& entry : ContentListEntries()) {
        if (KeepsMainScreenShown(entry)) keeping.push_back(entry.subject);
    }
    // The expected order is list order, so this also fails if either subject moves relative to the
    // other or any third entry keeps the main screen.
    EXPECT_EQ(keeping, (std::vector<std::string_view>{"Additional Tax Credits", "Child Tax Credit"}));
}

}  // namespace
}  // namespace qm
