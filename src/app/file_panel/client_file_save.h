// Saving the open case as a client file: the name rules, the overwrite and
// password questions, and the write itself, which never destroys the
// previous copy of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogs.h"
#include "app/session/session.h"

namespace qm {

// The chosen name after the client-file rules: surrounding spaces and a
// trailing NUL dropped, a final ".dat" replaced by ".qmk", then ".qmk"
// appended unless the name ends in it (letter case counts).
struct ClientFileName {
    std::string path;
    bool renamed = false;  // the user is told the new name
};
ClientFileName ApplyClientFileExtension(std::string_view chosen);

enum class SaveStatus {
    Saved,
    Cancelled,          // the save dialog was cancelled
    OverwriteDeclined,  // an existing file was not to be overwritten
    DamagedFileKept,    // the damaged file the case came from was not to be replaced
    PasswordCancelled,  // a password question got no answer: nothing written
    Failed,             // the file could not be written; any old file is intact
};

struct SaveOutcome {
    SaveStatus status = SaveStatus::Cancelled;
    std::string path;
    std::string failure;                // why writing failed
    std::vector<std::string> messages;  // texts shown to the user, in order
    // After Saved the file panel refreshes its list.
};

// Writes the session's case and last results to `path` with the digest of
// `password` on the password line (none for an empty password). No
// questions, no name rules: for the command line and the dialogue below.
SaveOutcome SaveCaseToFile(const Session& session, const std::string& path,
                           std::string_view password);

// The "SAVE A FILE" command: save dialog seeded with the panel's folder and
// selected file, the name rules, the overwrite question (and, over the
// damaged file the case was opened from, a second question naming what would
// be lost), the password questions when `protectWithPassword` (the panel's
// box) is ticked, the write and the closing message. A save over the damaged
// file makes it whole, so the session forgets the damage.
SaveOutcome SaveClientFile(Session& session, Dialogs& dialogs, const std::string& folder,
                           const std::string& selectedFile, bool protectWithPassword);

}  // namespace qm
