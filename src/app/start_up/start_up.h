// From program start to the main screen waiting for input: the out-of-date
// warning, the new case, the remembered lawyer and firm, the support shown
// without a pass, the file panel's folder and the removal of a stray
// "calc.exe". No failure here stops the program.
#pragma once

#include <string>

#include "dialogs/dialogs.h"
#include "app/session/session.h"

namespace qm {

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;

    auto operator<=>(const CalendarDate&) const = default;
};

// Today's date from the system clock (local time).
CalendarDate Today();

// The program's tables are for 2004; from 1 February 2005 on it says so.
inline constexpr CalendarDate kOutOfDateFrom{2005, 2, 1};
inline constexpr const char* kOutOfDateWarning =
    "This copy of the Quillmark 2004 is out of date.  The guidelines, tax tables and credits it "
    "uses are those of 2004.\n\n"
    "Please check that you have the current version of the Quillmark before relying on its "
    "calculations.";

bool OutOfDateWarningDue(CalendarDate today);

inline constexpr const char* kDefaultLocationFileName = "qmk2004f.ini";

// What the start-up leaves for the windows.
struct StartUpState {
    // The folder the file panel shows first ("qmk2004f.ini"); empty: none.
    std::string filePanelFolder;
    bool outOfDateWarningShown = false;
};

// The first line of the data folder's default-location file, trimmed;
// empty when the file is missing or unreadable.
std::string ReadDefaultLocation(const std::string& dataPath);

// Runs the start-up steps on a session whose dataPath is already set.
StartUpState RunStartUp(Session& session, Dialogs& dialogs, CalendarDate today);

}  // namespace qm
