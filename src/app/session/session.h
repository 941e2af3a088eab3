// The program's working state around the one case: the case itself, the
// results of the last pass, the data folder and what the main screen shows.
// The workflows take a Session so that windows, the command line and tests
// drive the same code; the layers below it take the record and the results.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_results.h"
#include "case/case_record.h"

namespace qm {

// What the pass and the split custody refresh leave for the main screen.
struct MainDisplay {
    std::string supportAmountText;    // "Monthly Support Amount", e.g. "$50.00"
    bool beyondGuidelinesVisible = false;
    std::string beyondGuidelinesText;  // "Beyond Guidelines: Actual % is $..."
    // Whether each parent's "include spouse" option may be ticked.
    std::array<bool, 2> spouseOptionAvailable{};
    std::string splitButtonCaption = "Split";
    std::string payerLine;  // "Owed by ..." under the amount
    bool payerLineVisible = false;
    // The case's taxes follow the 2004 law as published, not the program's
    // own rules: the screen says so beside the amount.
    bool lawRulesNoticeVisible = false;
};

// The damaged client file the case was opened from, with what of it could not
// be read: saving over that file loses those parts for good, so it asks first.
struct DamagedOrigin {
    std::string path;
    std::vector<std::string> unreadParts;  // in words, e.g. "the installments"
};

struct Session {
    CaseRecord caseRecord;
    CalcResults results;
    std::string dataPath;  // the data folder; joined with the platform separator
    MainDisplay display;
    // Set by opening a damaged file; a new case has none.
    std::optional<DamagedOrigin> damagedOrigin;
};

}  // namespace qm
