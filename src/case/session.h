// The program's working state around the one case: the case itself, the
// results of the last pass, the data folder and what the main screen shows.
// Core operations take a Session so that windows, the command line and tests
// drive the same code.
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

// Codes of the document being generated; the pass consults kAnalysis.
namespace document_code {
inline constexpr int kNone = 0;
inline constexpr int kForm1 = 1;
inline constexpr int kForm2 = 2;
inline constexpr int kCoverPage = 3;
inline constexpr int kFinancialAffidavit = 5;
inline constexpr int kAnalysis = 6;
}  // namespace document_code

struct Session {
    CaseRecord caseRecord;
    CalcResults results;
    std::string dataPath;  // the data folder; joined with the platform separator
    MainDisplay display;
    int currentDocument = document_code::kNone;
};

}  // namespace qm
