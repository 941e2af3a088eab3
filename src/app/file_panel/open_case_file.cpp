#include "app/file_panel/open_case_file.h"

#include "app/file_panel/damaged_file.h"
#include "app/session/display_first_dialogs.h"
#include "app/file_panel/open_failure.h"
#include "app/session/session.h"

namespace qm {
namespace {

template <typename Open>
CaseFileOpening OpenOnCopy(Session& session, Dialogs& dialogs, Recalculation& recalculation,
                           const StagedDisplay& showStaged, Open open) {
    Session staged = session;
    // A message about the file (a wrong password) stands over the case it
    // leaves; the questions before it over the case still on screen.
    DisplayFirstDialogs stagedDialogs(
        dialogs, [&] { if (showStaged) showStaged(staged.display); }, DisplayFirstDialogs::When::MessagesOnly);
    CaseFileOpening opening;
    opening.outcome = open(staged, stagedDialogs);
    switch (opening.outcome.status) {
        case OpenStatus::Damaged:
            // Said over the figures of what was read, before it replaces the case.
            stagedDialogs.ShowMessage(
                DamagedFileMessage(staged.dataPath, opening.outcome.path, opening.outcome.failures),
                kDamagedFileTitle, MessageIcon::Exclamation);
            [[fallthrough]];
        case OpenStatus::Opened:
        case OpenStatus::WrongPassword:
            session = std::move(staged);
            opening.caseReplaced = true;
            break;
        case OpenStatus::UnknownMarker:
        case OpenStatus::Unreadable:
            dialogs.ShowMessage(OpenRefusalMessage(opening.outcome), {}, MessageIcon::Exclamation);
            break;
        case OpenStatus::Cancelled:
        case OpenStatus::NotFound:  // already reported by the opening itself
        case OpenStatus::DosFile:
            break;
    }
    if (opening.caseReplaced && opening.outcome.afterLoadRan) {
        // A table the after-load pass could not read starts the recovery.
        if (opening.outcome.pass.dataRecoveryNeeded) {
            recalculation.RecoverIfNeeded(opening.outcome.pass);
        } else {
            recalculation.RecoverIfNeeded(opening.outcome.splitRefresh);
        }
    }
    return opening;
}

}  // namespace

std::string OpenRefusalMessage(const OpenOutcome& outcome) {
    return "The file " + outcome.path + " was not opened: " +
           DescribeOpenFailure(outcome) + ".\n\nThe case on screen has not changed.";
}

CaseFileOpening OpenCaseFile(Session& session, Dialogs& dialogs, Recalculation& recalculation,
                             const std::string& folder, const std::string& selectedFile,
                             const StagedDisplay& showStaged) {
    return OpenOnCopy(session, dialogs, recalculation, showStaged, [&](Session& staged, Dialogs& asking) {
        return OpenClientFile(staged, asking, folder, selectedFile);
    });
}

CaseFileOpening OpenCaseFileAt(Session& session, Dialogs& dialogs, Recalculation& recalculation,
                               const std::string& path, const StagedDisplay& showStaged) {
    return OpenOnCopy(session, dialogs, recalculation, showStaged, [&](Session& staged, Dialogs& asking) {
        return OpenClientFileAt(staged, asking, path);
    });
}

}  // namespace qm
