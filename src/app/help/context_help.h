// Context help boxes (F1, "Help!" buttons, double clicks on captions) and the
// fixed information boxes of the help system, shown through qm::Dialogs so
// the windows only decide which section is meant.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialogs.h"

namespace qm {

inline constexpr std::string_view kNoHelpMessage = "No help is available for this subject";

// Main screen section of the "- Other Deductions" topic, whose box offers
// the IPERS and child care information.
inline constexpr int kOtherDeductionsSection = 6;

struct ContextHelpMessage {
    bool found = false;  // false: `text` is the no-help message
    std::string title;   // "Help - " and the topic title
    std::string text;    // every text line followed by a line break
};

// The box for `section` of `helpFile` in the data folder.
ContextHelpMessage BuildContextHelp(std::string_view dataPath, std::string_view helpFile,
                                    int section);

// Shows the topic (or the no-help message). Section 0 shows nothing.
// Returns whether a topic was shown.
bool ShowContextHelp(Dialogs& dialogs, std::string_view dataPath, std::string_view helpFile,
                     int section);

// F1 on the main screen's "- Other Deductions": its topic with the IPERS
// offer, as a Yes/No question; a Yes leads on to the IPERS information box.
void ShowOtherDeductionsHelp(Dialogs& dialogs, std::string_view dataPath);

// The IPERS information box; its Yes shows the child care box.
void ShowIpersInformation(Dialogs& dialogs);

// The main screen's "HELP" question; true when the user wants the manual.
bool ShowHelpOverview(Dialogs& dialogs);

// The affidavit screen's "Help!" message.
void ShowAffidavitHelp(Dialogs& dialogs);

}  // namespace qm
