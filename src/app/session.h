// The program's working state around the one case: the case itself, the
// results of the last pass, the data folder and what the main screen shows.
// The workflows take a Session so that windows, the command line and tests
// drive the same code; the layers below it take the record and the results.
#pragma once

#include <array>
#include <string>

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
};

struct Session {
    CaseRecord caseRecord;
    CalcResults results;
    std::string dataPath;  // the data folder; joined with the platform separator
    MainDisplay display;
};

}  // namespace qm
