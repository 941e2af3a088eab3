// "OPEN A FILE" for the windows: the opening dialogue of the client files,
// run on a copy of the session so that a foreign or unreadable file is
// refused and leaves the case on screen exactly as it was. A file that opens
// replaces the case; a damaged one replaces it with what could be read, after
// saying which parts could not; a wrong password leaves a new case, as the
// user has always seen.
#pragma once

#include <functional>
#include <string>

#include "app/session/recalculation.h"
#include "dialogs/dialogs.h"
#include "app/session/session.h"
#include "app/file_panel/client_file_open.h"

namespace qm {

struct CaseFileOpening {
    OpenOutcome outcome;
    // The session holds a new case: the file's, or a new case after a wrong
    // password. The screen then shows it and selects "- Parent Names".
    bool caseReplaced = false;
};

// Shows the figures of the case being opened before a question or message
// about it (a wrong password, for one), while the case on screen is not yet
// replaced.
using StagedDisplay = std::function<void(const MainDisplay&)>;

// The open-file dialog seeded with the panel's folder and selected file, then
// the opening itself.
CaseFileOpening OpenCaseFile(Session& session, Dialogs& dialogs, Recalculation& recalculation,
                             const std::string& folder, const std::string& selectedFile,
                             const StagedDisplay& showStaged = {});

// The same for a known path (a file given when the program starts).
CaseFileOpening OpenCaseFileAt(Session& session, Dialogs& dialogs, Recalculation& recalculation,
                               const std::string& path, const StagedDisplay& showStaged = {});

// The refusal shown for a foreign or unreadable file.
std::string OpenRefusalMessage(const OpenOutcome& outcome);

}  // namespace qm
