// Opening a client file into the open case: the dialogue around reading
// (DOS and 1999 files, the password question, damaged files read as far as
// they go) and the fresh calculation afterwards. The windows call
// OpenClientFile; the command line calls OpenClientFileAt with a path and its
// own Dialogs and looks at the outcome.
#pragma once

#include <string>
#include <vector>

#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"
#include "app/session/session.h"
#include "files/client_file_reader.h"

namespace qm {

enum class OpenStatus {
    Opened,         // read completely; the case is the file's
    Cancelled,      // the open dialog was cancelled: nothing changed
    NotFound,       // the file does not exist
    DosFile,        // a file of the DOS program: refused, the case unchanged
    UnknownMarker,  // not a client file: nothing read, the case unchanged
    WrongPassword,  // refused; the case is reset to a new case
    Damaged,        // read in part (see failures): what was read is the case,
                    // calculated, and session.damagedOrigin names the file
    Unreadable,     // nothing could be read (empty, unreadable, too large): the case unchanged
};

struct OpenOutcome {
    OpenStatus status = OpenStatus::Cancelled;
    std::string path;
    ClientFileLayout layout = ClientFileLayout::Unrecognised;
    std::vector<ReadFailure> failures;  // every read failure, in order
    // The file has a password and the right one was typed: a save over it
    // keeps it protected unless the user says otherwise.
    bool passwordProtected = false;
    // The after-load steps ran: one pass and the split custody refresh. The
    // main screen then selects "- Parent Names", hides the file panel and
    // shows the parent names section.
    bool afterLoadRan = false;
    PassOutcome pass;          // of the after-load pass
    PassOutcome splitRefresh;  // of the split custody refresh
    std::vector<std::string> messages;  // texts shown to the user, in order
};

// Opens the file at `path` into session.caseRecord.
OpenOutcome OpenClientFileAt(Session& session, Dialogs& dialogs, const std::string& path);

// The "OPEN A FILE" command: the open-file dialog, seeded with the panel's
// current folder and selected file, then OpenClientFileAt.
OpenOutcome OpenClientFile(Session& session, Dialogs& dialogs, const std::string& folder,
                           const std::string& selectedFile);

// The failure message: data folder and file joined by "--", then the error
// number and the line where reading failed, each after an empty line.
std::string ReadFailureMessage(const std::string& dataPath, const std::string& path,
                               const ReadFailure& failure);

}  // namespace qm
