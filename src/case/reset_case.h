// New-case defaults for the whole case, and the reset that Start Over and the
// opening of a client file perform.
#pragma once

#include "calc/calculation_pass.h"
#include "case/dialogs.h"
#include "case/session.h"

namespace qm {

// Sets every value of the case to its new-case default, reloads the
// remembered lawyer and firm from the data folder and runs one pass.
PassOutcome ResetCase(Session& session);

struct StartOverOutcome {
    bool reset = false;  // false: the user answered No, nothing changed
    PassOutcome pass;
};

// The "Start Over" command: confirmation (No by default), then the reset.
StartOverOutcome StartOver(Session& session, Dialogs& dialogs);

}  // namespace qm
