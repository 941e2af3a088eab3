/*
 * Keeps an unsaved case on disk while it is being edited and offers a case left by an earlier run
 * when the program starts. CaseKeeper compares the session's case with two copies: the one last
 * settled (opened, saved or new) and the one last written to its slot. It writes only when the
 * case differs from both, and it empties the slot once the case matches the settled copy again. At
 * start, OfferOrphanedCases reads each claimed file, asks the user, and loads an accepted case
 * through the same reset, pass and split refresh that opening a client file uses. The keeper then
 * writes that case into its own slot before the old file is discarded.
 */
#include "app/session/case_recovery.h"

#include <cstdio>
#include <utility>

#include "app/session/reset_case.h"
#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"
#include "files/client_file_reader.h"
#include "files/recovery_file.h"
#include "text/data_folder.h"

namespace qm {

std::string RestoreQuestion(std::time_t written) {
    std::tm local{};
    localtime_r(&written, &local);
    // Maps the 24-hour clock to the 12-hour one: hour 0 becomes 12 AM, 12 stays 12 PM and 13
    // becomes 1 PM.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char when[64];
    // tm_mon counts from 0 and tm_year from 1900, so both are shifted back to calendar numbers.
    std::snprintf(when, sizeof when, "%d/%d/%d %d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
    return std::string("Restore the unsaved case from ") + when + "?";
}

CaseKeeper::CaseKeeper(std::unique_ptr<RecoverySlot> slot) : slot_(std::move(slot)) {}

void CaseKeeper::Settled(const CaseRecord& caseRecord, std::string caseFile) {
    // The stored copy is what Keep compares against: a case equal to it is not written.
    settled_ = caseRecord;
    caseFile_ = std::move(caseFile);
    kept_.reset();
    // The slot is emptied even if Keep never wrote to it.
    slot_->RemoveCase();
}

void CaseKeeper::Restored(std::string caseFile) {
    // With no settled copy, Keep treats every case as unsaved, so the next Keep writes the
    // restored case even if it is unchanged.
    settled_.reset();
    kept_.reset();
    caseFile_ = std::move(caseFile);
}

bool CaseKeeper::Keep(const Session& session) {
    const CaseRecord& now = session.caseRecord;
    // Matching the settled case means nothing is left to keep, so a file written earlier is
    // removed.
    if (settled_ && now == *settled_) {
        if (kept_) {
            slot_->RemoveCase();
            kept_.reset();
        }
        return false;
    }
    // Matches what the slot already holds, so writing again would change nothing.
    if (kept_ && now == *kept_) return false;
    // When the write fails, kept_ is left as it was, so the next Keep compares against the old
    // copy and tries again.
    if (!slot_->Write(ComposeRecoveryFile(now, session.results, caseFile_)).written) return false;
    kept_ = now;
    return true;
}

namespace {

// The case of a kept file with the after-load steps of an opened file; the
// session is untouched when the bytes hold no whole case.
std::optional<PassOutcome> RestoreInto(Session& session, std::string_view clientFileBytes) {
    // Works on a copy, so a file that fails to parse leaves the caller's session exactly as it
    // was.
    Session restored = session;
    // ResetCase runs a pass of its own on the emptied case; the returned outcome comes from the
    // pass after parsing, not from that one.
    ResetCase(restored);
    // Any partial parse is rejected here; the reset copy is simply dropped.
    if (!ParseClientFile(clientFileBytes, restored.caseRecord).complete()) return std::nullopt;
    PassOutcome pass = RunCalculationPass(restored);
    // The refresh's outcome is not returned; only the pass on the parsed case is reported.
    RefreshSplitCustody(restored);
    session = std::move(restored);
    return pass;
}

}  // namespace

RecoveryOffer OfferOrphanedCases(Session& session, Dialogs& dialogs, const std::string& stateFolder,
                                 CaseKeeper* keeper) {
    RecoveryOffer offer;
    // Without a state folder nothing is searched, and the offer reports that no case was restored.
    if (stateFolder.empty()) return offer;
    for (OrphanedCase& orphan : ClaimOrphanedCases(stateFolder)) {
        const std::optional<std::string> bytes = ReadFileBytes(orphan.path);
        // A file that cannot be read, or cannot be split into its parts, is handled the same as
        // one that holds no case.
        const std::optional<RecoveryFileParts> parts = bytes ? SplitRecoveryFile(*bytes) : std::nullopt;
        if (!parts) {
            orphan.Discard();
            continue;
        }
        // The question defaults to Yes.
        if (!dialogs.AskYesNo(RestoreQuestion(orphan.written), kRestoreTitle, true)) {
            orphan.Discard();
            continue;
        }
        // A case that fails to parse is discarded even after the user agreed to restore it.
        const std::optional<PassOutcome> pass = RestoreInto(session, parts->clientFileBytes);
        if (!pass) {
            orphan.Discard();
            continue;
        }
        // Kept in this program's own slot before the old file goes, so that no
        // moment passes without the case on disk.
        if (keeper) {
            keeper->Restored(parts->caseFile);
            // Keep always writes here, because Restored has just cleared both copies it compares
            // against.
            keeper->Keep(session);
        }
        orphan.Discard();
        offer.restored = true;
        offer.caseFile = parts->caseFile;
        offer.pass = *pass;
        break;  // one case at a time; the others wait for the next start
    }
    return offer;
}

}  // namespace qm
