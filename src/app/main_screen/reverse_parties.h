// Exchanging the noncustodial and the custodial parent.
#pragma once

#include "app/session/session.h"
#include "calc/calculation_pass.h"
#include "dialogs/dialogs.h"

namespace qm {

struct ReverseOutcome {
    bool reversed = false;  // false: the user did not confirm, nothing changed
    PassOutcome pass;       // of the recalculation that followed the exchange
};

// The "Reverse" command. Outside split custody it asks for confirmation,
// exchanges, recalculates and reports (with a warning when the new
// noncustodial parent claims child care expenses); the caller then shows the
// parties summary. With split custody on it asks and reports nothing.
ReverseOutcome ReverseParties(Session& session, Dialogs& dialogs);

}  // namespace qm
