// Starting and ending split custody, with their questions.
#pragma once

#include "app/session/session.h"
#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"

namespace qm {

enum class SplitStartStatus {
    refusedForVisitation,  // extraordinary visitation chosen: nothing changed
    cancelled,             // a question was cancelled: split custody stays off
    started,
};

struct SplitStartOutcome {
    SplitStartStatus status = SplitStartStatus::cancelled;
    PassOutcome pass;
};

// The "Split" command while split custody is off: asks both households'
// numbers of children, computes and summarises.
SplitStartOutcome StartSplitCustody(Session& session, Dialogs& dialogs);

// The "UNSPLIT" command: split custody off and one pass.
PassOutcome EndSplitCustody(Session& session);

}  // namespace qm
