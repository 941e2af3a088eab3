// The one way windows recalculate: a pass, optionally followed by the split
// custody refresh, with the data-location recovery started when a table could
// not be read. Counts what it ran, so tests can check that an event runs
// exactly the passes it should.
#pragma once

#include <functional>

#include "calc/calculation_pass.h"
#include "app/session/session.h"

namespace qm {

class Recalculation {
public:
    using PassFunction = std::function<PassOutcome(Session&)>;
    using RecoveryFunction = std::function<void(const PassOutcome&)>;

    explicit Recalculation(Session& session);

    // One calculation pass.
    PassOutcome Pass();
    // One pass, then the split custody refresh (which does nothing but hide
    // the payer line while split custody is off).
    PassOutcome PassAndSplitRefresh();
    // The split custody refresh alone.
    PassOutcome SplitRefresh();

    // A core command (Start Over, Reverse, split custody, opening a file) ran
    // its own passes: starts the recovery when one of them needs it. Not counted.
    PassOutcome ReportCommandPass(const PassOutcome& outcome) { return Recover(outcome); }

    // Called after any pass or refresh that needs the data-location recovery.
    void SetRecovery(RecoveryFunction recovery) { recovery_ = std::move(recovery); }
    // Runs the recovery for a pass some other operation ran (opening a file
    // runs its own pass) when that pass could not read a table.
    void RecoverIfNeeded(const PassOutcome& outcome) { Recover(outcome); }
    // Replaces the pass and the refresh (tests; the recovery test fakes a failure).
    void SetPassFunctions(PassFunction pass, PassFunction splitRefresh);

    int passCount() const { return passCount_; }
    int splitRefreshCount() const { return splitRefreshCount_; }
    void ResetCounts() { passCount_ = splitRefreshCount_ = 0; }

    // Starts the data-location recovery when `outcome` (a pass run outside
    // this class, e.g. by a document) needs it; returns `outcome`.
    PassOutcome Recover(const PassOutcome& outcome);

private:

    Session& session_;
    PassFunction pass_;
    PassFunction splitRefresh_;
    RecoveryFunction recovery_;
    int passCount_ = 0;
    int splitRefreshCount_ = 0;
};

}  // namespace qm
