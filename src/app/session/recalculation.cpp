#include "app/session/recalculation.h"

#include "app/session/session_pass.h"
#include "app/session/split_custody_refresh.h"

namespace qm {

Recalculation::Recalculation(Session& session)
    : session_(session), pass_(RunCalculationPass), splitRefresh_(RefreshSplitCustody) {}

void Recalculation::SetPassFunctions(PassFunction pass, PassFunction splitRefresh) {
    pass_ = std::move(pass);
    splitRefresh_ = std::move(splitRefresh);
}

PassOutcome Recalculation::Recover(const PassOutcome& outcome) {
    if (outcome.dataRecoveryNeeded && recovery_) recovery_(outcome);
    return outcome;
}

PassOutcome Recalculation::Pass() {
    ++passCount_;
    return Recover(pass_(session_));
}

PassOutcome Recalculation::SplitRefresh() {
    ++splitRefreshCount_;
    return Recover(splitRefresh_(session_));
}

PassOutcome Recalculation::PassAndSplitRefresh() {
    PassOutcome pass = Pass();
    // A pass that could not read its tables leaves nothing for the refresh to
    // settle; the recovery has run and the next change computes again.
    if (pass.dataRecoveryNeeded) return pass;
    PassOutcome refresh = SplitRefresh();
    return refresh.completed ? pass : refresh;
}

}  // namespace qm
