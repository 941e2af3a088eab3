// No typed work lost when the program or the machine stops: the case being
// edited is kept in this program's slot of the user's state folder while it
// differs from the case on disk, and at the next start a case left by a
// program that did not end normally is offered once.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/session/session.h"
#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"
#include "files/recovery_slots.h"

namespace qm {

inline constexpr const char* kRestoreTitle = "QUILLMARK 2004";
// "Restore the unsaved case from 12/14/2026 9:41 AM?" (local time).
std::string RestoreQuestion(std::time_t written);

// Keeps the case of one program in its slot. The windows call Keep a moment
// after the user's last change, and Settled whenever the case on screen
// becomes the one on disk (opened, saved) or a new case (Start Over).
class CaseKeeper {
public:
    explicit CaseKeeper(std::unique_ptr<RecoverySlot> slot);

    // Nothing to keep: the case is the one on disk, or new. The kept case goes.
    void Settled(const CaseRecord& caseRecord, std::string caseFile);
    // A restored case is unsaved whatever it holds; it keeps its file name.
    void Restored(std::string caseFile);

    // Writes the case when it differs from the settled one and from what was
    // kept last; removes the kept case once it no longer differs. True when
    // it wrote.
    bool Keep(const Session& session);

    const std::string& caseFile() const { return caseFile_; }
    const std::string& keptCasePath() const { return slot_->casePath(); }

private:
    std::unique_ptr<RecoverySlot> slot_;
    std::optional<CaseRecord> settled_;  // none: every case is unsaved
    std::optional<CaseRecord> kept_;     // what the slot holds now
    std::string caseFile_;
};

struct RecoveryOffer {
    bool restored = false;
    std::string caseFile;  // the client file the restored case had
    PassOutcome pass;      // of the restored case
};

// At start: the cases left by programs that are gone, newest first, each
// asked about once until one is taken. Yes puts it in the session with a
// fresh calculation and `keeper` (when given) keeps it at once; No removes
// it. A file that cannot be read as a case is removed unasked.
RecoveryOffer OfferOrphanedCases(Session& session, Dialogs& dialogs, const std::string& stateFolder,
                                 CaseKeeper* keeper);

}  // namespace qm
