// The Alphabetical Content List ("Find"): every subject a user may look for
// and the place where it is entered. Data and key search only; the window
// shows the subjects and goes to the places.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace qm {

enum class ContentPlace {
    MainScreen,         // the main screen only (subjects without a place of their own)
    MainSection,        // main screen section `number`; 8 also opens the Program Overrides window
    AdditionalCredits,  // Additional Tax Credits & Surcharges window
    DocumentsWindow,
    AnalysisDocument,   // documents window, then its "ANALYSIS" command
    FinanceCalculator,
    StartOverCommand,   // the main screen, then its "Start Over"
    ReverseCommand,     // the main screen, then its "Reverse"
    SplitCommand,       // the main screen, then its "Split"
    FormsInfoRow,       // forms information screen at row `number`
    AffidavitSection,   // affidavit screen at section `number`
};

struct ContentLocation {
    ContentPlace place = ContentPlace::MainScreen;
    int number = 0;
    // For MainSection: the noncustodial parent's field that takes the focus
    // (a ParentInputs member name), empty for none.
    std::string_view focusField;
};

struct ContentEntry {
    std::string_view subject;
    ContentLocation location;
};

// The 109 subjects in list order (alphabetical, letter case ignored).
std::span<const ContentEntry> ContentListEntries();

// The entry a typed character selects: the first subject beginning with the
// character (lower-case letters count as capitals); when none does, the next
// lower character is tried, and so on; with no match at all, the first entry.
std::size_t ContentEntryForKey(char32_t typed);

// "Go To Location" hides the main screen except for these two subjects,
// whose window opens over it.
bool KeepsMainScreenShown(const ContentEntry& entry);

}  // namespace qm
